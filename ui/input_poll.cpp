/*
 * Runs one input pass for the screens. It clears the per-poll outputs and asks gadget_poll_event
 * for an event. It sorts that event into g_command, the press flags, a click flag or a key mapped
 * by input_poll_map_key, then takes any pending menu choice as a project command. Screen loops
 * call input_poll once per pass and read the globals it leaves.
 */
#include "ui/input_poll.h"

#include "engine/input.h"
#include "lang/lang.h"
#include "ui/gadget.h"
#include "ui/gadget_poll.h"
#include "ui/menu_strip.h"

int32_t g_quit = 0;
int32_t g_command = 0;
int32_t g_project_command = 0;
uint16_t g_key_code = NO_KEY_CODE;
int32_t g_pointer_x = 0;
int32_t g_pointer_y = 0;
int32_t g_gadget_pressed = 0;
int32_t g_pressed_gadget_id = 0;
int32_t g_click_pressed = 0;
int32_t g_click_released = 0;

namespace {

// Each character of the NUL-terminated letters is compared as a signed byte; a null list matches
// nothing.
bool in_letters(int8_t key, const char* letters) {
    if (letters == nullptr) return false;
    for (const char* p = letters; *p != '\0'; ++p)
        if (static_cast<int8_t>(*p) == key) return true;
    return false;
}

}  // namespace

void input_poll_map_key(uint8_t last_key, const LanguageSettings& settings) {
    auto key = static_cast<int8_t>(last_key);
    // The yes test runs first, so a letter in both extra lists counts as yes, and lowercase 's' is
    // yes while uppercase 'S' reaches Save below.
    if (key == 13 || key == 'o' || key == 'j' || key == 's' || key == 'y' || in_letters(key, settings.extra_yes)) {
        g_command = 1;
    } else if (key == 'c' || key == 'n' || key == 27 || in_letters(key, settings.extra_no)) {
        g_command = 300;
    } else if (key >= '1' && key <= '9') {
        // Digit keys give 100 upward: '3' gives 100 + 2 = 102, and '0' comes after '9' as 109.
        g_command = 100 + (key - '1');
    } else if (key == '0') {
        g_command = 109;
    } else if (key == ' ') {
        g_command = 900;
    } else if (key == 'Q') {
        // Q leaves g_key_code at NO_KEY_CODE; only keys that reach the last branch are passed on
        // as a key code.
        g_project_command = PROJECT_QUIT;
    } else {
        g_key_code = last_key;
        if (key == 'A') {
            g_project_command = PROJECT_ABOUT;
        } else if (key == 'L') {
            g_project_command = PROJECT_LOAD;
        } else if (key == 'S') {
            g_project_command = PROJECT_SAVE;
        } else if (key == 'N') {
            g_project_command = PROJECT_SAVE_AS;
        } else if (key == 'H' || key == '?') {
            g_project_command = PROJECT_HELP;
        }
    }
}

namespace {

void map_menu_choice() {
    switch (g_pending_menu_choice) {
        case 0: return;
        case 10: g_project_command = PROJECT_ABOUT; break;
        case 12: g_project_command = PROJECT_LOAD; break;
        case 13: g_project_command = PROJECT_SAVE; break;
        case 14: g_project_command = PROJECT_SAVE_AS; break;
        case 18: g_project_command = PROJECT_QUIT; break;
        case 20: g_project_command = PROJECT_HELP; break;
        default: break;  // the separator rows 11 and 15
    }
    // Any nonzero choice is consumed, the separator rows included, so each choice is acted on
    // once.
    g_pending_menu_choice = 0;
}

}  // namespace

void input_poll() {
    // g_gadget_pressed, g_project_command and g_quit are not reset here; they last across polls
    // until something changes them.
    g_command = 0;
    g_pressed_gadget_id = 0;
    g_key_code = NO_KEY_CODE;
    g_click_pressed = 0;
    g_click_released = 0;
    mouse_get_position(&g_pointer_x, &g_pointer_y);
    int32_t code = 0;
    int32_t event_class = GADGET_EVENT_NONE;
    if (gadget_poll_event(&code, &event_class) == 1) {
        if (event_class == GADGET_EVENT_UP) {
            g_command = code;
            g_gadget_pressed = 0;
        } else if (event_class == GADGET_EVENT_DOWN) {
            g_gadget_pressed = 1;
            g_pressed_gadget_id = code;
        }
    } else if (event_class == GADGET_EVENT_UP) {
        // A release outside the pressed gadget, or with no gadget pressed, lands here as a plain
        // click.
        g_click_released = 1;
    } else if (event_class == GADGET_EVENT_DOWN) {
        // So does a press on an entry field or on no gadget, since press returns 0 for those.
        g_click_pressed = 1;
    } else if (event_class == GADGET_EVENT_KEY) {
        input_poll_map_key(g_last_key, lang_settings());
    }
    // A press or a release is judged where it was made, not where the pointer was at the start
    // of the poll: the button may have been pressed as the pointer arrived.
    if (event_class == GADGET_EVENT_DOWN || event_class == GADGET_EVENT_UP) {
        g_pointer_x = g_button_event_x;
        g_pointer_y = g_button_event_y;
    }
    // The menu is read after the gadgets, so a menu choice can set a project command in the same
    // poll as a key.
    map_menu_choice();
}
