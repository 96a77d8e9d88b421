// The hand-over of the window's input to the game: one queue, in the order the player made them,
// of pointer moves, button changes and typed keys. The window thread only puts in; the game thread
// takes out, each time it reads the pointer, the buttons or the key store, and only what that read
// is ready for, so the game sees the player's hand as it was, however fast.
//
// What each read takes, in one table:
//
//   read                 takes from the queue
//   -------------------  -------------------------------------------------------------------------
//   the pointer          the moves up to the next button change; a change read by the buttons
//                        keeps its place until this read (or the next read of the buttons) has
//                        shown it, so a press and a release are read where they were made
//   the buttons          the moves, then the next button change, one a read; where the pointer
//                        moved while a button was held, first the button held at the new place
//                        and only with the next read the change (a quick drag ends where it was
//                        let go, a button slid off at once is drawn unpressed again)
//   the keys             the next key, once the game's key store is empty
//
// Keys and button changes keep the order they were made in, where a screen reads both kinds: the
// reader says so (READS_KEYS_AND_BUTTONS: the toolkit's poll, the ship's and the radar's controls). A key
// then waits for the changes made before it, and a change for the keys typed before it, however
// long the game was busy. A reader of one kind never waits for the other, so a click nobody reads
// holds up no key.
//
// A click acts on the screen it was made on. The game says when it puts up a new screen (a box, a
// question, a letter, the file requester, a screen table, the main screen again); the screen is up
// from the game's first read after that (of the pointer, the buttons or the keys: the game reads
// once the screen is drawn). Then, in one table:
//
//   press                                                    on the new screen
//   -------------------------------------------------------  ---------------------------------------
//   made before the new screen                               dropped with its release
//   the window counts it as continuing a double or multi-    dropped with its release when made less
//   click begun before the new screen                        than DOUBLE_CLICK_TAIL_MS after the
//                                                            screen came up, or less than
//                                                            DOUBLE_CLICK_TAIL_MS after the press
//                                                            before it (of that button, taken or
//                                                            dropped); else it acts
//   any other press made on the new screen                   acts
//
// So the second press of a double click that closed the screen before answers nothing, nor does
// any tap of a hand still hammering the button that closed it, at whatever pace quicker than
// DOUBLE_CLICK_TAIL_MS a tap, however long it goes on. A press made once the screen has been up
// that long, and that long after the press before, acts whatever the desktop's double-click time:
// the player has seen the new screen and is answering it. A double or triple click begun on the
// screen shown acts whole, however busy the game was.
// The release of a button the game holds down always arrives. Typed keys keep their type-ahead.
//
// At most MOUSE_WAITING_PRESSES presses wait; taps beyond them are dropped whole, so a burst
// leaves no backlog that makes the game deaf, and no button is ever left down in the game.
#pragma once

#include <cstdint>

#include "engine/input.h"

constexpr int32_t KEY_QUEUE_SIZE = 64;
constexpr int32_t MOUSE_QUEUE_SIZE = 32;
// A triple click made while the game is busy still arrives whole.
constexpr int32_t MOUSE_WAITING_PRESSES = 3;
// Too soon after a screen comes up, or after the press before, for a player to have read it: a
// double click's second press comes 0.1 to 0.15 s after the first, a hammering hand taps every
// 0.1 s or so, a deliberate click on a new box comes a quarter of a second or more after the box
// is there.
constexpr uint32_t DOUBLE_CLICK_TAIL_MS = 200;

enum MouseChange : int32_t {
    MOUSE_CHANGE_MOVE,
    MOUSE_CHANGE_LEFT_DOWN,
    MOUSE_CHANGE_LEFT_UP,
    MOUSE_CHANGE_RIGHT_DOWN,
    MOUSE_CHANGE_RIGHT_UP,
};

// Window thread. clicks counts the presses of a multi-click (1 for a single press); made_ms is when
// the press, release or move was made, on the platform's clock.
void input_push_mouse(MouseChange change, uint32_t x, uint32_t y, uint32_t clicks, uint32_t made_ms);
void input_push_key(uint32_t key, bool repeat);

// Game thread: the reads of engine/input.cpp take what they are ready for first, and say who reads
// (READS_KEYS_AND_BUTTONS: a screen that reads both kinds keeps them in order).
enum InputRead : int32_t { INPUT_READ_POINTER, INPUT_READ_BUTTONS, INPUT_READ_KEYS };
void input_queue_take(InputRead read, InputReader reader = READS_ONE_KIND);
// The game puts up a new screen: clicks made before it are not for it.
void input_screen_changed();

// Entries waiting, moves included (for tests).
int32_t input_queue_waiting();
// Empties the queue and forgets what either side remembered of it.
void input_queue_reset();
