/*
 * Lays out a screen from three tables: boxes, buttons and text items. screen_layout_draw decides
 * whether the button table is already on show, clears the old button gadgets, and draws the boxes
 * while recording them in g_screen_boxes_shown. It then turns the buttons into gadgets held in
 * fixed slots and draws the text. button_select and button_select_by_arrow keep one button marked
 * through g_selected_button, mapping command words from 100 upward to rows.
 */
#include "ui/screen_layout.h"

#include <cstring>

#include "engine/draw.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/input_queue.h"
#include "ui/boxes_shown.h"
#include "ui/fonts.h"
#include "ui/gadget_render.h"
#include "ui/input_poll.h"

Gadget g_screen_button_gadgets[SCREEN_BUTTON_SLOTS] = {};
GadgetText g_screen_button_texts[SCREEN_BUTTON_SLOTS] = {};
// This is the index of the last registered button slot, or -1 when none are registered.
int32_t g_screen_button_last = -1;
int32_t g_selected_button = -1;
ScreenBox g_screen_boxes_shown[SCREEN_BOX_SLOTS] = {};
int32_t g_screen_box_count = 0;

namespace {

void draw_box(const ScreenBox& b) {
    // Styles 99 and -99 get a stippled shadow 4 pixels to the right and below when it fits on the
    // screen; styles below 0 get no bevel.
    if ((b.style == 99 || b.style == -99) && b.x1 + 4 < SCREEN_WIDTH && b.y1 + 4 < SCREEN_HEIGHT) {
        set_fill_stipple(1);
        set_draw_color(0);
        fill_rect(b.x1, b.y0 + 4, b.x1 + 4, b.y1 + 4);
        fill_rect(b.x0 + 4, b.y1, b.x1, b.y1 + 4);
        set_fill_stipple(0);
    }
    set_draw_color(7);
    fill_rect(b.x0, b.y0, b.x1, b.y1);
    if (b.style >= 0) {
        set_draw_color(0);
        draw_move_to(b.x1, b.y0);
        draw_line_to(b.x1, b.y1);
        draw_line_to(b.x0, b.y1);
        set_draw_color(15);
        draw_move_to(b.x0, b.y1);
        draw_line_to(b.x0, b.y0);
        draw_line_to(b.x1, b.y0);
    }
}

void draw_row_face(const ScreenButton& row, int32_t state) {
    button_draw_face(state, row.x, row.y, row.x + row.w - 1, row.y + row.h - 1);
}

void register_buttons(const ScreenButton* buttons) {
    int32_t i = 0;
    for (;; ++i) {
        const ScreenButton& row = buttons[i];
        if (row.label != nullptr) draw_row_face(row, BUTTON_FACE_NORMAL);
        // The button table ends at its row with command 1, which is included, or at the last slot
        // if no such row comes first.
        if (row.command == 1 || i == SCREEN_BUTTON_SLOTS - 1) break;
    }
    int32_t end = i;
    for (i = 0; i <= end; ++i) {
        const ScreenButton& row = buttons[i];
        GadgetText& label = g_screen_button_texts[i];
        label = GadgetText{0, 0, 1, 1, 0, &g_font_sys13, row.label, nullptr};
        Gadget& g = g_screen_button_gadgets[i];
        // The link is left alone: gadget_add sets it, and it must not cut a list the slot is in.
        g.left = static_cast<int16_t>(row.x + 1);
        g.top = static_cast<int16_t>(row.y + 1);
        // The gadget sits one pixel inside the drawn face: a row at 200, 83 sized 50 by 15 gives a
        // gadget at 201, 84 sized 48 by 13.
        g.width = static_cast<int16_t>(row.w - 2);
        g.height = static_cast<int16_t>(row.h - 2);
        g.flags = GADGET_HIGHLIGHT_BOX;
        g.activation = 6;
        g.type = GADGET_BUTTON;
        g.render = nullptr;
        g.select_render = nullptr;
        // A row without a label still gets a gadget and can be clicked; only its face and text are
        // left out.
        g.text = row.label != nullptr ? &label : nullptr;
        g.special = nullptr;
        g.id = row.command;
        gadget_add(&g);
    }
    g_screen_button_last = end;
    gadgets_refresh();
}

// Whether the buttons are those the screen shows already (a screen drawn again, not a new one).
bool buttons_shown(const ScreenButton* buttons) {
    // Each row up to the last registered slot must match its gadget in place, size, id and label
    // text. The match counts only if the row with command 1 is the last registered one. With
    // nothing registered, the answer is false.
    for (int32_t i = 0; i <= g_screen_button_last; ++i) {
        const ScreenButton& row = buttons[i];
        const Gadget& g = g_screen_button_gadgets[i];
        const char* shown = g.text != nullptr ? g.text->text : nullptr;
        bool same_label = row.label == shown || (row.label != nullptr && shown != nullptr && std::strcmp(row.label, shown) == 0);
        if (g.left != row.x + 1 || g.top != row.y + 1 || g.width != row.w - 2 || g.height != row.h - 2 ||
            g.id != row.command || !same_label)
            return false;
        if (row.command == 1) return i == g_screen_button_last;
    }
    return false;
}

}  // namespace

void screen_layout_draw(const ScreenButton* buttons, const ScreenBox* boxes, const ScreenText* texts) {
    // A new table of buttons is a new screen: clicks made on the one before are not for it.
    if (buttons != nullptr && !buttons_shown(buttons)) input_screen_changed();
    // The check above must come first, because clearing removes the gadgets it compares against
    // and sets the last slot to -1.
    if (buttons != nullptr) screen_buttons_clear();
    if (boxes != nullptr) {
        g_screen_box_count = 0;
        // The box table ends at the first entry with x0 and y0 both 0; boxes past SCREEN_BOX_SLOTS
        // are drawn but not recorded.
        for (const ScreenBox* b = boxes; !(b->x0 == 0 && b->y0 == 0); ++b) {
            draw_box(*b);
            if (g_screen_box_count < SCREEN_BOX_SLOTS) g_screen_boxes_shown[g_screen_box_count++] = *b;
        }
    }
    // Buttons are registered after the boxes, so their faces are drawn over the boxes.
    if (buttons != nullptr) register_buttons(buttons);
    if (texts != nullptr) {
        const ScreenText* t = texts;
        // The text table ends at an entry whose text is null; each item is drawn with
        // g_font_sys13.
        do {
            GadgetText item{0, 0, 1, 1, 1, &g_font_sys13, t->text, nullptr};
            draw_text_items(&item, t->x, t->y);
            ++t;
        } while (t->text != nullptr);
    }
}

void screen_buttons_clear() {
    // Only the gadgets are removed, and nothing is redrawn. The box count is reset as well, so a
    // cleared screen records no boxes.
    for (int32_t i = 0; i <= g_screen_button_last; ++i) gadget_remove(&g_screen_button_gadgets[i]);
    g_screen_button_last = -1;
    g_screen_box_count = 0;
}

void button_draw_face(int32_t state, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    bool normal = state == BUTTON_FACE_NORMAL;
    // BUTTON_FACE_NORMAL uses colours 17, 16 and 18 for the fill, the top-left edge and the
    // bottom-right edge; any other state uses 23, 22 and 24.
    set_draw_color(normal ? 17 : 23);
    fill_rect(x0, y0, x1, y1);
    set_draw_color(normal ? 16 : 22);
    draw_move_to(x0, y1);
    draw_line_to(x0, y0);
    draw_line_to(x1, y0);
    set_draw_color(normal ? 18 : 24);
    draw_move_to(x0, y1);
    draw_line_to(x1, y1);
    draw_line_to(x1, y0);
}

void button_select(const ScreenButton* buttons, int32_t command) {
    // Only command words 100 to 199 select. For example, 103 marks row 3, so the table must hold
    // that row at that index.
    if (command < 100 || command >= 200 || buttons == nullptr) return;
    // The previous mark is redrawn plain first, using the same table.
    if (g_selected_button >= 0) draw_row_face(buttons[g_selected_button], BUTTON_FACE_NORMAL);
    g_selected_button = command - 100;
    draw_row_face(buttons[g_selected_button], BUTTON_FACE_SELECTED);
    gadgets_refresh();
}

void button_select_by_arrow(int32_t min, int32_t max, int32_t step_h, int32_t step_v) {
    if (g_selected_button < 0) return;
    int32_t s = g_selected_button + 100;
    switch (g_key_code) {
        case KEY_RIGHT:
            // With 102 selected, step_v 3 and max 108, the down code gives command 105. A move
            // past min or max gives no command.
            if (s + step_h <= max) g_command = s + step_h;
            break;
        case KEY_LEFT:
            if (s - step_h >= min) g_command = s - step_h;
            break;
        case KEY_DOWN:
            if (s + step_v <= max) g_command = s + step_v;
            break;
        case KEY_UP:
            if (s - step_v >= min) g_command = s - step_v;
            break;
        default: return;
    }
    // Any arrow code is consumed here, even one that moved nothing, so it is not read again as a
    // key; other codes are left for the caller.
    g_key_code = 0xFFFF;
}
