// Mouse and keys: the pointer, the two button bits and the last key live in one-word variables
// that the game thread polls, and the polls sleep. The window hands its input over through the
// queue of engine/input_queue.h, which each read takes from first, on the game thread; the
// headless host of the tests stores into the variables through the entry points below.
#pragma once

#include <atomic>
#include <cstdint>

enum : uint32_t { MOUSE_LEFT = 1, MOUSE_RIGHT = 2 };
enum : uint32_t { KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40, KEY_DELETE = 46 };

extern std::atomic<uint32_t> g_mouse_x;
extern std::atomic<uint32_t> g_mouse_y;
extern std::atomic<uint32_t> g_mouse_buttons;
extern std::atomic<uint32_t> g_key_slot;
extern uint32_t g_cursor_visible;
extern uint32_t g_cursor_hidden_for_drawing;

// The menu strip that mouse_left_pressed runs when the right button is held alone; installed by
// the toolkit when the game sets its menu strip. Null runs nothing.
extern void (*g_menu_run_hook)();

// Back to the start, for a test's fresh start: the pointer at (0, 0), no button down, no key
// waiting, and nothing in the window's queue.
void input_reset();

// The entry points that store into the variables (the headless host's; the window's queue hands
// over through them on the game thread).
int32_t mouse_set_position(uint32_t x, uint32_t y);
int32_t mouse_left_down(uint32_t x, uint32_t y);
int32_t mouse_right_down(uint32_t x, uint32_t y);
int32_t mouse_left_up();
int32_t mouse_right_up();
uint32_t screen_take_changed_flag();
int32_t key_slot_store(uint32_t key);
// Swaps old_key for key while the game has not taken old_key yet: 1 when swapped.
int32_t key_slot_replace(uint32_t old_key, uint32_t key);

// Who reads the buttons or the keys: a screen that reads both kinds (the toolkit's poll, the ship's
// and the radar's controls) keeps them in the order the player made them; a reader of one kind is
// never held up by the other.
enum InputReader : int32_t { READS_ONE_KIND, READS_KEYS_AND_BUTTONS };

// Game thread.
int32_t mouse_get_position(int32_t* x, int32_t* y);
int32_t mouse_left_pressed(InputReader reader = READS_ONE_KIND);
uint32_t mouse_get_buttons(InputReader reader = READS_ONE_KIND);
void mouse_set_range(int32_t x_max, int32_t y_max);
void mouse_show_cursor();
void mouse_show_cursor_wrapper();
void mouse_hide_cursor();
void mouse_guard_area(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
int32_t key_slot_poll(InputReader reader = READS_ONE_KIND);
uint32_t key_slot_take(InputReader reader = READS_ONE_KIND);
uint32_t key_slot_wait();
int32_t key_slot_pending(InputReader reader = READS_ONE_KIND);
