#include "engine/input_queue.h"

#include <bit>
#include <mutex>

#include "engine/input.h"
#include "host/platform.h"

namespace {

struct MouseEntry {
    MouseChange change;
    uint32_t x, y;
    uint64_t made;    // the order the player made it in, shared with the keys
    uint64_t series;  // a press: when the multi-click it belongs to began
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
    uint64_t series[2];        // per button, when its latest multi-click began
    uint32_t window_down;      // buttons pressed in the frame whose press went in
    uint32_t window_dropped;   // buttons whose press found no room: their release goes with it
    // The key the game's store got last, for a held key's repeats to replace while it is untaken.
    uint64_t slot_made;
    uint32_t slot_key;
    bool slot_repeat;
    // The game's side.
    uint32_t game_dropped;       // buttons whose press was not for the screen shown
    bool pinned;                 // the last change is in place and not read again yet
    bool moved;                  // the pointer moved, a button held, since the last read of them
    // When the game last read the keys and the buttons (a screen that reads both keeps them in
    // order; one that has not read the other kind for a while is not held up by it).
    uint32_t keys_read_ms;
    uint32_t buttons_read_ms;
    bool keys_read, buttons_read;  // ... at all since the reset
    uint64_t screen_made;        // what was made before this was made on an earlier screen
};

Queue g_queue{};

// A screen that reads both kinds reads each within this time: the toolkit's poll reads the buttons
// in every poll that takes no key, and the keys in every poll.
constexpr uint32_t kReadsBothMs = 250;

bool read_lately(bool ever, uint32_t at, uint32_t now) { return !ever || now - at <= kReadsBothMs; }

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
        mouse_append(q, MouseEntry{MOUSE_CHANGE_MOVE, x, y, q.next_made++, 0});
    }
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

// The next key goes into the empty store, unless a button change made before it has not reached
// a game that reads the buttons.
void take_key(Queue& q, bool reads_buttons) {
    if (q.key_count == 0 || g_key_slot.load(std::memory_order_relaxed) != 0) return;
    const KeyEntry& k = q.keys[q.key_head];
    uint64_t change = first_change_made(q);
    if (reads_buttons && change != 0 && change < k.made) return;
    q.slot_made = k.made;
    q.slot_key = k.key;
    q.slot_repeat = k.repeat;
    key_slot_store(k.key);
    q.key_head = (q.key_head + 1) % KEY_QUEUE_SIZE;
    --q.key_count;
}

// A change at the head that is not for the game: a press made before the screen it would act on,
// or the release of a press the game never had.
bool drop_stale(Queue& q, const MouseEntry& e) {
    uint32_t button = button_of(e.change);
    if (is_press(e.change)) {
        if (e.series >= q.screen_made) return false;
        q.game_dropped |= button;
        return true;
    }
    if ((q.game_dropped & button) != 0) {
        q.game_dropped &= ~button;
        return true;
    }
    return (g_mouse_buttons.load(std::memory_order_relaxed) & button) == 0;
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
void take_mouse(Queue& q, InputRead read, bool reads_keys) {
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
        if (read != INPUT_READ_BUTTONS || q.pinned) return;
        if (reads_keys && key_before(q, e.made)) return;
        if (q.moved && held) return;  // first the button held where the pointer went
        apply(e);
        q.pinned = true;
        mouse_pop(q);
        return;
    }
}

}  // namespace

// ---- Window thread ------------------------------------------------------------------------------

void input_push_mouse(MouseChange change, uint32_t x, uint32_t y, uint32_t clicks) {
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
        if (waiting_presses(q) >= MOUSE_WAITING_PRESSES || !room_for(q, 2, q.window_down | button)) {
            // Dropped with its release; the pointer still goes where it was made.
            q.window_dropped |= button;
            push_move(q, x, y);
            return;
        }
        q.window_down |= button;
        mouse_append(q, MouseEntry{change, x, y, made, series});
        return;
    }
    if ((q.window_dropped & button) != 0) {
        q.window_dropped &= ~button;
        return;
    }
    if ((q.window_down & button) == 0) return;  // its press was not the game's (the menu strip's)
    q.window_down &= ~button;
    mouse_append(q, MouseEntry{change, x, y, made, 0});
}

void input_push_key(uint32_t key, bool repeat) {
    Queue& q = g_queue;
    std::lock_guard<std::mutex> hold(q.lock);
    // A held key's repeats build no backlog: a repeat replaces one the game has not taken yet.
    if (repeat) {
        KeyEntry& last = q.keys[(q.key_head + q.key_count - 1 + KEY_QUEUE_SIZE) % KEY_QUEUE_SIZE];
        if (q.key_count > 0 && last.repeat) {
            last.key = key;
            return;
        }
        if (q.key_count == 0 && q.slot_repeat && key_slot_replace(q.slot_key, key) != 0) {
            q.slot_key = key;
            return;
        }
    }
    if (q.key_count == KEY_QUEUE_SIZE) return;
    q.keys[(q.key_head + q.key_count) % KEY_QUEUE_SIZE] = KeyEntry{key, repeat, q.next_made++};
    ++q.key_count;
}

// ---- Game thread --------------------------------------------------------------------------------

void input_queue_take(InputRead read) {
    Queue& q = g_queue;
    std::lock_guard<std::mutex> hold(q.lock);
    uint32_t now = platform_clock_ms();
    bool reads_keys = read_lately(q.keys_read, q.keys_read_ms, now);
    bool reads_buttons = read_lately(q.buttons_read, q.buttons_read_ms, now);
    if (read == INPUT_READ_KEYS) {
        q.keys_read = true;
        q.keys_read_ms = now;
        take_key(q, reads_buttons);
        return;
    }
    if (read == INPUT_READ_POINTER && q.pinned) {
        q.pinned = false;  // read with its place: the change is taken
        return;
    }
    if (read == INPUT_READ_BUTTONS) {
        q.buttons_read = true;
        q.buttons_read_ms = now;
        q.pinned = false;
    }
    take_mouse(q, read, reads_keys);
    if (read == INPUT_READ_BUTTONS) q.moved = false;
}

void input_screen_changed() {
    Queue& q = g_queue;
    std::lock_guard<std::mutex> hold(q.lock);
    q.screen_made = q.next_made;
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
    q.window_down = q.window_dropped = q.game_dropped = 0;
    q.slot_made = 0;
    q.slot_key = 0;
    q.slot_repeat = false;
    q.pinned = q.moved = false;
    q.keys_read = q.buttons_read = false;
    q.keys_read_ms = q.buttons_read_ms = 0;
    q.screen_made = 0;
}
