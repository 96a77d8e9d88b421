// The window's queue of input for the game: what the game reads of a burst of taps made while it
// read nothing, and of changes and keys put in while it polls flat out on another thread.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/input.h"
#include "engine/input_queue.h"
#include "tests/harness/harness.h"

namespace {

MouseChange press_of(uint32_t button) { return button == MOUSE_LEFT ? MOUSE_CHANGE_LEFT_DOWN : MOUSE_CHANGE_RIGHT_DOWN; }
MouseChange release_of(uint32_t button) { return button == MOUSE_LEFT ? MOUSE_CHANGE_LEFT_UP : MOUSE_CHANGE_RIGHT_UP; }

// Taps made while the game reads no buttons (its pause, a long sum), read only afterwards: the
// first taps that fit arrive whole and in order, each where it was made; the rest are dropped
// whole, so no button is left down in the game, and the pointer ends where the last tap was.
// A button held through the burst is released in the end as well.
TEST(MouseBurst, WhatDoesNotFitIsDroppedAsWholeTaps) {
    struct Case {
        const char* name;
        uint32_t tapped;
        uint32_t held;  // down before the burst and up after it, 0 for none
        int32_t taps;
        int32_t kept;
    };
    const Case cases[] = {
        {"left, a burst that fits", MOUSE_LEFT, 0, 3, 3},
        {"left, one tap more", MOUSE_LEFT, 0, 4, 3},
        {"left, far more", MOUSE_LEFT, 0, 100, 3},
        {"right, far more", MOUSE_RIGHT, 0, 100, 3},
        // The held button's press waits as well.
        {"left, right held", MOUSE_LEFT, MOUSE_RIGHT, 100, 2},
        {"right, left held", MOUSE_RIGHT, MOUSE_LEFT, 100, 2},
    };
    for (const Case& c : cases) {
        harness_start_engine();
        if (c.held != 0) input_push_mouse(press_of(c.held), 5, 5, 1, 0);
        for (int32_t i = 0; i < c.taps; ++i) {
            auto x = static_cast<uint32_t>(10 + i);
            input_push_mouse(press_of(c.tapped), x, 50, static_cast<uint32_t>(i + 1), 0);
            input_push_mouse(release_of(c.tapped), x, 50, 1, 0);
        }
        if (c.held != 0) input_push_mouse(release_of(c.held), 5, 5, 1, 0);

        // The game's polls: the buttons, then the pointer.
        std::string seen;
        uint32_t last = 0;
        for (int32_t i = 0; i < 2 * c.taps + 8; ++i) {
            uint32_t buttons = mouse_get_buttons();
            int32_t x = 0, y = 0;
            mouse_get_position(&x, &y);
            if (buttons != last) {
                seen += std::to_string(buttons);
                if ((buttons & c.tapped) != 0 && (last & c.tapped) == 0) seen += "@" + std::to_string(x);
                seen += " ";
            }
            last = buttons;
        }
        std::string want;
        if (c.held != 0) want += std::to_string(c.held) + " ";
        for (int32_t i = 0; i < c.kept; ++i)
            want += std::to_string(c.held | c.tapped) + "@" + std::to_string(10 + i) + " " + std::to_string(c.held) + " ";
        if (c.held != 0) want += "0 ";
        EXPECT_EQ(seen, want) << c.name;
        EXPECT_EQ(input_queue_waiting(), 0) << c.name;
        EXPECT_EQ(g_mouse_buttons.load(), 0u) << c.name << ": the buttons the game ends up with are the window's";
        uint32_t last_place = c.held != 0 ? 5 : static_cast<uint32_t>(10 + c.taps - 1);
        EXPECT_EQ(g_mouse_x.load(), last_place) << c.name << ": where the last change or tap was";
    }
}

// The game thread polls flat out as a screen that reads both kinds (the keys, the buttons and, on
// passes picked at random, the pointer) while the window puts in many random changes of both
// buttons, each followed by a move elsewhere, and keys between them: the game must see every button
// state and every key, in the order they were made, and where it reads the pointer right after the
// buttons, the place where that change was made, not where the pointer went next.
TEST(MouseHandshake, AReaderPollingFlatOutSeesEveryStateAndKeyInOrderAndInPlace) {
    harness_start_engine();
    constexpr int32_t kChanges = 200000;
    constexpr int32_t kWaiting = 4;  // entries the window lets wait at most, so that no tap is dropped
    std::atomic<bool> done{false};
    struct Seen {
        uint32_t what;  // button state, or 0x100 + key
        int32_t x, y;   // -1 where the pass that first saw a state did not read the pointer
    };
    std::vector<Seen> seen;
    std::thread game([&] {
        uint32_t last = 0;
        std::mt19937 passes(11);
        for (;;) {
            bool finished = done.load(std::memory_order_acquire);
            if (key_slot_pending(READS_KEYS_AND_BUTTONS) != 0)
                seen.push_back(Seen{0x100 + key_slot_take(READS_KEYS_AND_BUTTONS), -1, -1});
            uint32_t buttons = mouse_get_buttons(READS_KEYS_AND_BUTTONS);
            Seen s{buttons, -1, -1};
            if ((passes() & 1) != 0) mouse_get_position(&s.x, &s.y);
            if (buttons != last) seen.push_back(s);
            last = buttons;
            if (finished && input_queue_waiting() == 0 && g_key_slot.load() == 0) return;
        }
    });

    std::mt19937 rng(7);
    std::vector<uint32_t> made;  // the same, as the window made them
    std::vector<uint32_t> place;
    uint32_t state = 0;
    for (int32_t i = 0; i < kChanges; ++i) {
        while (input_queue_waiting() >= kWaiting) {
        }
        if (rng() % 4 == 0) {
            uint32_t key = 'a' + rng() % 26;
            input_push_key(key, false);
            made.push_back(0x100 + key);
            place.push_back(0);
            continue;
        }
        uint32_t button = (rng() & 1) != 0 ? MOUSE_LEFT : MOUSE_RIGHT;
        bool down = (state & button) != 0;
        auto x = static_cast<uint32_t>(i % 320);
        input_push_mouse(down ? release_of(button) : press_of(button), x, 0, 1, 0);
        input_push_mouse(MOUSE_CHANGE_MOVE, (x + 7) % 320, 1, 1, 0);
        state ^= button;
        made.push_back(state);
        place.push_back(x);
    }
    done.store(true, std::memory_order_release);
    game.join();

    size_t same = 0;
    while (same < made.size() && same < seen.size() && made[same] == seen[same].what) ++same;
    EXPECT_EQ(same, made.size()) << "the game's input parts from the window's at " << same << " of " << made.size()
                                 << " (the game saw " << seen.size() << ")";
    EXPECT_EQ(seen.size(), made.size());
    size_t placed = 0;
    for (size_t i = 0; i < seen.size() && i < made.size(); ++i) {
        if (seen[i].x < 0 || made[i] >= 0x100) continue;
        ++placed;
        ASSERT_TRUE(seen[i].x == static_cast<int32_t>(place[i]) && seen[i].y == 0)
            << "change " << i << " was read at (" << seen[i].x << ", " << seen[i].y << "), made at (" << place[i]
            << ", 0)";
    }
    EXPECT_GT(placed, made.size() / 4) << "too few changes were read with the pointer to tell";
}

}  // namespace
