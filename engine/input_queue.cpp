#include "engine/input_queue.h"

#include <bit>
#include <mutex>

#include "engine/input.h"
#include "host/platform.h"

namespace {

struct MouseEntry {
    MouseChange change;
    uint32_t x, y;
    uint64_t made;     // the order the player made it in, shared with the keys
    uint64_t series;   // a press: the order of the press that began its multi-click
    uint32_t made_ms;  // when it was made, on the platform's clock
    uint32_t after_ms; // a press: how long after the press before it of its button (taken or dropped)
};

struct KeyEntry {
    uint32_t key;
    bool repeat;
    uint64_t made;
};

struct Queue {
    std::mutex lock;
    MouseEntry mouse[MOUSE_QUEUE_SIZE];
    int32_t mouse_head, mouse_count;
    KeyEntry keys[KEY_QUEUE_SIZE];
    int32_t key_head, key_count;
    uint64_t next_made = 1;
    // The window's side.
    uint64_t series[2];        // per button, the order of the press that began its latest multi-click
    uint32_t press_ms[2];      // per button, when its latest press was made, taken or dropped
    uint32_t window_down;      // buttons pressed in the frame whose press went in
    uint32_t window_dropped;   // buttons whose press found no room: their release goes with it
    // The key the game's store got last, for a held key's repeats to replace while it is untaken.
    uint64_t slot_made;
    uint32_t slot_key;
    bool slot_repeat;
    // The game's side.
    bool pinned;          // the last change is in place and not read again yet
    bool moved;           // the pointer moved, a button held, since the last read of them
    uint64_t screen_made; // what was made before this was made on an earlier screen
    bool screen_up;       // the game has read its input since it put up its screen...
    uint32_t screen_ms;   // ... first at this time
};

Queue g_queue{};

bool is_press(MouseChange c) { return c == MOUSE_CHANGE_LEFT_DOWN || c == MOUSE_CHANGE_RIGHT_DOWN; }

uint32_t button_of(MouseChange c) {
    return c == MOUSE_CHANGE_LEFT_DOWN || c == MOUSE_CHANGE_LEFT_UP ? MOUSE_LEFT : MOUSE_RIGHT;
}

int32_t series_index(uint32_t button) { return button == MOUSE_LEFT ? 0 : 1; }

MouseEntry& mouse_at(Queue& q, int32_t i) { return q.mouse[(q.mouse_head + i) % MOUSE_QUEUE_SIZE]; }

void mouse_pop(Queue& q) {
    q.mouse_head = (q.mouse_head + 1) % MOUSE_QUEUE_SIZE;
    --q.mouse_count;
}

void mouse_append(Queue& q, const MouseEntry& e) {
    mouse_at(q, q.mouse_count) = e;
    ++q.mouse_count;
}

int32_t waiting_presses(Queue& q) {
    int32_t n = 0;
    for (int32_t i = 0; i < q.mouse_count; ++i) n += is_press(mouse_at(q, i).change) ? 1 : 0;
    return n;
}

// Room for an entry while every button down keeps room for its release.
bool room_for(const Queue& q, int32_t entries, uint32_t down) {
    return q.mouse_count + entries + std::popcount(down) <= MOUSE_QUEUE_SIZE;
}

// Only the latest place of a run of moves matters.
void push_move(Queue& q, uint32_t x, uint32_t y) {
    if (q.mouse_count > 0 && mouse_at(q, q.mouse_count - 1).change == MOUSE_CHANGE_MOVE) {
        mouse_at(q, q.mouse_count - 1).x = x;
        mouse_at(q, q.mouse_count - 1).y = y;
    } else if (room_for(q, 1, q.window_down)) {
        mouse_append(q, MouseEntry{MOUSE_CHANGE_MOVE, x, y, q.next_made++, 0, 0, 0});
    }
}

// The latest button change still waiting (0 for none).
uint64_t last_change_made(Queue& q) {
    for (int32_t i = q.mouse_count - 1; i >= 0; --i) {
        const MouseEntry& e = mouse_at(q, i);
        if (e.change != MOUSE_CHANGE_MOVE) return e.made;
    }
    return 0;
}

// ---- The game's side ----------------------------------------------------------------------------

// The earliest button change still waiting (0 for none).
uint64_t first_change_made(Queue& q) {
    for (int32_t i = 0; i < q.mouse_count; ++i) {
        const MouseEntry& e = mouse_at(q, i);
        if (e.change != MOUSE_CHANGE_MOVE) return e.made;
    }
    return 0;
}

// A key typed before the change made at `made` that the game has not taken yet.
bool key_before(Queue& q, uint64_t made) {
    if (g_key_slot.load(std::memory_order_relaxed) != 0 && q.slot_made < made) return true;
    return q.key_count > 0 && q.keys[q.key_head].made < made;
}

// The next key goes into the empty store; for a screen that reads the buttons too, not before the
// button changes made before it.
void take_key(Queue& q, bool in_order) {
    if (q.key_count == 0 || g_key_slot.load(std::memory_order_relaxed) != 0) return;
    const KeyEntry& k = q.keys[q.key_head];
    uint64_t change = first_change_made(q);
    if (in_order && change != 0 && change < k.made) return;
    q.slot_made = k.made;
    q.slot_key = k.key;
    q.slot_repeat = k.repeat;
    key_slot_store(k.key);
    q.key_head = (q.key_head + 1) % KEY_QUEUE_SIZE;
    --q.key_count;
}

// A press not for the screen shown (the rule of engine/input_queue.h): made before it, or
// continuing a multi-click begun before it (the hand that closed the screen before) too soon after
// this one came up or after the press before to be an answer to it. Presses are judged only once
// the game reads on the new screen, so it is up by then.
bool press_not_for_screen(const Queue& q, const MouseEntry& e) {
    if (e.made < q.screen_made) return true;
    if (e.series >= q.screen_made) return false;
    constexpr auto tail = static_cast<int32_t>(DOUBLE_CLICK_TAIL_MS);
    return static_cast<int32_t>(e.made_ms - q.screen_ms) < tail || e.after_ms < DOUBLE_CLICK_TAIL_MS;
}

// A change at the head that is not for the game: a press not for the screen shown, or the release
// of a press the game does not hold. A press is judged only once its button's previous release was
// taken, so a dropped press's release always finds its button up in the game.
bool drop_stale(const Queue& q, const MouseEntry& e) {
    if (is_press(e.change)) return press_not_for_screen(q, e);
    return (g_mouse_buttons.load(std::memory_order_relaxed) & button_of(e.change)) == 0;
}

void apply(const MouseEntry& e) {
    uint32_t button = button_of(e.change);
    if (is_press(e.change)) {
        if (button == MOUSE_LEFT)
            mouse_left_down(e.x, e.y);
        else
            mouse_right_down(e.x, e.y);
        return;
    }
    mouse_set_position(e.x, e.y);
    if (button == MOUSE_LEFT)
        mouse_left_up();
    else
        mouse_right_up();
}

// Moves while nothing waits to be read again, and with a read of the buttons the next change.
void take_mouse(Queue& q, bool reads_buttons, bool in_order) {
    while (q.mouse_count > 0) {
        const MouseEntry& e = mouse_at(q, 0);
        bool held = (g_mouse_buttons.load(std::memory_order_relaxed) & (MOUSE_LEFT | MOUSE_RIGHT)) != 0;
        if (e.change == MOUSE_CHANGE_MOVE) {
            if (q.pinned) return;
            mouse_set_position(e.x, e.y);
            q.moved = q.moved || held;
            mouse_pop(q);
            continue;
        }
        if (drop_stale(q, e)) {
            mouse_pop(q);
            continue;
        }
        if (!reads_buttons || q.pinned) return;
        if (in_order && key_before(q, e.made)) return;
        if (q.moved && held) return;  // first the button held where the pointer went
        apply(e);
        q.pinned = true;
        mouse_pop(q);
        return;
    }
}

}  // namespace

// ---- Window thread ------------------------------------------------------------------------------

void input_push_mouse(MouseChange change, uint32_t x, uint32_t y, uint32_t clicks, uint32_t made_ms) {
    Queue& q = g_queue;
    std::lock_guard<std::mutex> hold(q.lock);
    if (change == MOUSE_CHANGE_MOVE) {
        push_move(q, x, y);
        return;
    }
    uint32_t button = button_of(change);
    uint64_t made = q.next_made++;
    if (is_press(change)) {
        if (((q.window_down | q.window_dropped) & button) != 0) return;  // down already
        uint64_t& series = q.series[series_index(button)];
        if (clicks <= 1) series = made;
        uint32_t after_ms = made_ms - q.press_ms[series_index(button)];
        q.press_ms[series_index(button)] = made_ms;
        if (waiting_presses(q) >= MOUSE_WAITING_PRESSES || !room_for(q, 2, q.window_down | button)) {
            // Dropped with its release; the pointer still goes where it was made.
            q.window_dropped |= button;
            push_move(q, x, y);
            return;
        }
        q.window_down |= button;
        mouse_append(q, MouseEntry{change, x, y, made, series, made_ms, after_ms});
        return;
    }
    if ((q.window_dropped & button) != 0) {
        q.window_dropped &= ~button;
        return;
    }
    if ((q.window_down & button) == 0) return;  // its press was not the game's (the menu strip's)
    q.window_down &= ~button;
    mouse_append(q, MouseEntry{change, x, y, made, 0, made_ms, 0});
}

void input_push_key(uint32_t key, bool repeat) {
    Queue& q = g_queue;
    std::lock_guard<std::mutex> hold(q.lock);
    // A held key's repeats build no backlog: a repeat replaces one the game has not taken yet, and
    // takes the place it was made in, after any click made since the one it replaces.
    if (repeat) {
        KeyEntry& last = q.keys[(q.key_head + q.key_count - 1 + KEY_QUEUE_SIZE) % KEY_QUEUE_SIZE];
        if (q.key_count > 0 && last.repeat) {
            last.key = key;
            last.made = q.next_made++;
            return;
        }
        // The store already holds the repeat: replaced there only while no click came after it.
        if (q.key_count == 0 && q.slot_repeat && last_change_made(q) < q.slot_made &&
            key_slot_replace(q.slot_key, key) != 0) {
            q.slot_key = key;
            return;
        }
    }
    if (q.key_count == KEY_QUEUE_SIZE) return;
    q.keys[(q.key_head + q.key_count) % KEY_QUEUE_SIZE] = KeyEntry{key, repeat, q.next_made++};
    ++q.key_count;
}

// ---- Game thread --------------------------------------------------------------------------------

void input_queue_take(InputRead read, InputReader reader) {
    Queue& q = g_queue;
    std::lock_guard<std::mutex> hold(q.lock);
    if (!q.screen_up) {
        q.screen_up = true;
        q.screen_ms = platform_clock_ms();
    }
    bool in_order = reader == READS_KEYS_AND_BUTTONS;
    if (read == INPUT_READ_KEYS) {
        take_key(q, in_order);
        return;
    }
    if (read == INPUT_READ_POINTER && q.pinned) {
        q.pinned = false;  // read with its place: the change is taken
        return;
    }
    bool reads_buttons = read == INPUT_READ_BUTTONS;
    if (reads_buttons) q.pinned = false;
    take_mouse(q, reads_buttons, in_order);
    if (reads_buttons) q.moved = false;
}

void input_screen_changed() {
    Queue& q = g_queue;
    std::lock_guard<std::mutex> hold(q.lock);
    q.screen_made = q.next_made;
    q.screen_up = false;
}

int32_t input_queue_waiting() {
    Queue& q = g_queue;
    std::lock_guard<std::mutex> hold(q.lock);
    return q.mouse_count + q.key_count;
}

void input_queue_reset() {
    Queue& q = g_queue;
    std::lock_guard<std::mutex> hold(q.lock);
    q.mouse_head = q.mouse_count = q.key_head = q.key_count = 0;
    q.next_made = 1;
    q.series[0] = q.series[1] = 0;
    q.press_ms[0] = q.press_ms[1] = 0;
    q.window_down = q.window_dropped = 0;
    q.slot_made = 0;
    q.slot_key = 0;
    q.slot_repeat = false;
    q.pinned = q.moved = false;
    q.screen_made = 0;
    q.screen_up = true;
    q.screen_ms = 0;
}
