#include "host/input_queue.h"

#include "engine/input.h"

namespace {

// Ring positions; i may be -1 (the slot before the head).
int32_t key_at(const KeyQueue* q, int32_t i) { return (q->head + i + KEY_QUEUE_SIZE) % KEY_QUEUE_SIZE; }
int32_t mouse_at(const MouseQueue* q, int32_t i) { return (q->head + i + MOUSE_QUEUE_SIZE) % MOUSE_QUEUE_SIZE; }

bool is_press(MouseChange change) { return change == MOUSE_CHANGE_LEFT_DOWN || change == MOUSE_CHANGE_RIGHT_DOWN; }

uint32_t button_of(MouseChange change) {
    return change == MOUSE_CHANGE_LEFT_DOWN || change == MOUSE_CHANGE_LEFT_UP ? MOUSE_LEFT : MOUSE_RIGHT;
}

int32_t buttons_down(uint32_t buttons) {
    return static_cast<int32_t>((buttons & MOUSE_LEFT) != 0) + static_cast<int32_t>((buttons & MOUSE_RIGHT) != 0);
}

// The buttons as the game will have them once every waiting change is in place (only this thread
// changes them).
uint32_t buttons_at_end(const MouseQueue* q) {
    uint32_t buttons = g_mouse_buttons.load(std::memory_order_relaxed);
    for (int32_t i = 0; i < q->count; ++i) {
        const MouseQueueEntry& e = q->entries[mouse_at(q, i)];
        if (is_press(e.change))
            buttons |= button_of(e.change);
        else
            buttons &= ~button_of(e.change);
    }
    return buttons;
}

// Puts a button change in place at the place where it was made. The moves that ride on it wait
// until the game has taken it.
void apply(MouseQueue* q, const MouseQueueEntry& e) {
    switch (e.change) {
        case MOUSE_CHANGE_MOVE: break;  // moves ride on the changes
        case MOUSE_CHANGE_LEFT_DOWN: mouse_left_down(e.x, e.y); break;
        case MOUSE_CHANGE_RIGHT_DOWN: mouse_right_down(e.x, e.y); break;
        // A release leaves the buttons alone but for its own: the pointer is put where it was
        // made first, as a press does.
        case MOUSE_CHANGE_LEFT_UP:
            mouse_set_position(e.x, e.y);
            mouse_left_up();
            break;
        case MOUSE_CHANGE_RIGHT_UP:
            mouse_set_position(e.x, e.y);
            mouse_right_up();
            break;
    }
    q->untaken = true;
    q->shown = g_mouse_buttons.load(std::memory_order_relaxed);
    q->placed = e;
}

// The pointer goes there at once when no change waits to be taken, else after the last one.
void move_pointer(MouseQueue* q, uint32_t x, uint32_t y) {
    q->x = x;
    q->y = y;
    if (q->count == 0 && !q->untaken) {
        mouse_set_position(x, y);
        return;
    }
    MouseQueueEntry& last = q->count == 0 ? q->placed : q->entries[mouse_at(q, q->count - 1)];
    last.then_moves = true;
    last.to_x = x;
    last.to_y = y;
}

int32_t waiting(const MouseQueue* q) { return q->count + (q->untaken && q->placed.then_moves ? 1 : 0); }

}  // namespace

int32_t key_queue_feed(KeyQueue* q) {
    if (q->count > 0 && key_slot_offer(q->keys[q->head]) != 0) {
        q->handed = q->keys[q->head];
        q->handed_repeat = q->repeats[q->head];
        q->head = key_at(q, 1);
        --q->count;
    }
    return q->count;
}

int32_t key_queue_push(KeyQueue* q, uint32_t key, bool repeat) {
    if (repeat) {
        int32_t last = key_at(q, q->count - 1);
        if (q->count > 0 && q->repeats[last]) {
            q->keys[last] = key;
            return key_queue_feed(q);
        }
        if (q->count == 0 && q->handed_repeat && key_slot_replace(q->handed, key) != 0) {
            q->handed = key;
            return 0;
        }
    }
    if (q->count < KEY_QUEUE_SIZE) {
        int32_t tail = key_at(q, q->count);
        q->keys[tail] = key;
        q->repeats[tail] = repeat;
        ++q->count;
    }
    return key_queue_feed(q);
}

int32_t mouse_queue_feed(MouseQueue* q) {
    // Every change alters the buttons and waits until it is taken, so the game's reads show this
    // state as taken only once it has read it with its place.
    if (q->untaken && mouse_buttons_taken() == q->shown) {
        q->untaken = false;
        if (q->placed.then_moves) mouse_set_position(q->placed.to_x, q->placed.to_y);
    }
    if (q->count > 0 && !q->untaken) {
        apply(q, q->entries[q->head]);
        q->head = mouse_at(q, 1);
        --q->count;
    }
    return waiting(q);
}

int32_t mouse_queue_push(MouseQueue* q, MouseChange change, uint32_t x, uint32_t y) {
    mouse_queue_feed(q);
    if (change == MOUSE_CHANGE_MOVE) {
        move_pointer(q, x, y);
        return waiting(q);
    }
    uint32_t button = button_of(change);
    uint32_t end = buttons_at_end(q);
    if (is_press(change)) {
        // A press waits only where its release, and that of every other button left down, will
        // find room after it. One that does not fit is dropped with its release; the pointer
        // still goes where it was made. (A press of a button that is down already changes
        // nothing but the pointer.)
        bool fits = q->count + 1 + buttons_down(end | button) <= MOUSE_QUEUE_SIZE;
        if ((end & button) != 0 || (q->dropped & button) != 0 || !fits) {
            if ((end & button) == 0) q->dropped |= button;
            move_pointer(q, x, y);
            return waiting(q);
        }
    } else {
        if ((q->dropped & button) != 0) {
            q->dropped &= ~button;
            return waiting(q);
        }
        if ((end & button) == 0) return waiting(q);  // its press was not the game's (the menu strip's)
    }
    q->x = x;
    q->y = y;
    MouseQueueEntry e{change, x, y, false, 0, 0};
    if (q->count == 0 && !q->untaken) {
        apply(q, e);
        return 0;
    }
    q->entries[mouse_at(q, q->count)] = e;
    ++q->count;
    return waiting(q);
}
