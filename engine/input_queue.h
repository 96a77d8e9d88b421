// The hand-over of the window's input to the game: one queue, in the order the player made them,
// of pointer moves, button changes and typed keys. The window thread only puts in; the game thread
// takes out, each time it reads the pointer, the buttons or the key store, and only what that read
// is ready for. The game therefore sees the player's hand as it was, however fast:
//
// - A button change comes only with a read of the buttons, one change a read, and the pointer
//   stays where that change was made until the game has read it once more (the pointer, as the
//   toolkit's poll does after the buttons, or the buttons again): a press and a release are read
//   where they were made, however soon the pointer moved on.
// - While a button is held, moves come with any read; where the pointer moved before a change is
//   read, a read of the buttons first shows the button still held at the latest place, and only
//   the next one the change: a quick drag ends where it was let go, and a button left at once is
//   drawn unpressed again.
// - Keys and button changes keep the order they were made in: a key waits for the changes made
//   before it, and a change for the keys typed before it to be taken. A screen that reads only
//   one of the two is not held up by the other.
// - A click acts on the screen it was made on: once the game puts up a new screen (a box, a
//   question, a letter, a screen table, the main screen again), a press made before, or one that
//   continues a double or multi-click begun before, is dropped together with its release. The
//   release of a button the game holds down always arrives. Typed keys keep their type-ahead.
// - At most MOUSE_WAITING_PRESSES presses wait; taps beyond them are dropped whole, so a burst
//   leaves no backlog that makes the game deaf, and no button is ever left down in the game.
#pragma once

#include <cstdint>

constexpr int32_t KEY_QUEUE_SIZE = 64;
constexpr int32_t MOUSE_QUEUE_SIZE = 32;
// A triple click made while the game is busy still arrives whole.
constexpr int32_t MOUSE_WAITING_PRESSES = 3;

enum MouseChange : int32_t {
    MOUSE_CHANGE_MOVE,
    MOUSE_CHANGE_LEFT_DOWN,
    MOUSE_CHANGE_LEFT_UP,
    MOUSE_CHANGE_RIGHT_DOWN,
    MOUSE_CHANGE_RIGHT_UP,
};

// Window thread. clicks counts the presses of a multi-click (1 for a single press).
void input_push_mouse(MouseChange change, uint32_t x, uint32_t y, uint32_t clicks = 1);
void input_push_key(uint32_t key, bool repeat);

// Game thread: the reads of engine/input.cpp take what they are ready for first.
enum InputRead : int32_t { INPUT_READ_POINTER, INPUT_READ_BUTTONS, INPUT_READ_KEYS };
void input_queue_take(InputRead read);
// The game has put up a new screen: clicks made before it are not for it.
void input_screen_changed();

// Entries waiting, moves included (for tests).
int32_t input_queue_waiting();
// Empties the queue and forgets what either side remembered of it.
void input_queue_reset();
