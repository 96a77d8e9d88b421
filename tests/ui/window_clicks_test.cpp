// Clicks from the window's input queue as the toolkit's poll reads them: the buttons, then the
// pointer. The window looks at its queue while the game sleeps in its poll and between polls, as
// its own thread does.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/input.h"
#include "host/headless_host.h"
#include "host/input_queue.h"
#include "tests/harness/case_name.h"
#include "tests/ui/ui_fixture.h"
#include "ui/gadget.h"
#include "ui/gadget_poll.h"
#include "ui/slider.h"

namespace {

struct ClickCase {
    const char* what;
    // The window's events and the game's reads in their order, separated by spaces:
    //   D x y  left press, U x y  left release, M x y  move (the window's side);
    //   P  one gadget poll, B  the buttons read alone, R  the pointer read alone (the game's side).
    const char* script;
    // What the game's reads gave: "DOWN 77" / "UP 77" (a gadget's code, "-" for none), "none" for a
    // poll without an event, "B<buttons>", "@x,y"; a poll with the slider listed adds its pot.
    const char* want;
};

void window_looks(void* queue) { mouse_queue_feed(static_cast<MouseQueue*>(queue)); }

class WindowClicks : public UiTest, public testing::WithParamInterface<ClickCase> {
  protected:
    // A button 77 at (50, 40), 30 x 20, and for the slider cases a plain horizontal slider 31 at
    // (100, 50), 102 x 12, with a knob of half its body.
    Gadget button_ = {nullptr, 50,      40,      30,      20, GADGET_HIGHLIGHT_BOX, 0, GADGET_BUTTON,
                      nullptr, nullptr, nullptr, nullptr, 77};
    SliderInfo knob_ = {SLIDER_PLAIN_KNOB | SLIDER_HORIZONTAL, 0, 0, 32768, 0, 0, 0, 0, 0, 0, 0};
    Gadget slider_ = {nullptr, 100,     50,      102,    12, GADGET_HIGHLIGHT_BOX, 0, GADGET_SLIDER,
                      nullptr, nullptr, nullptr, &knob_, 31};
    MouseQueue queue_{};
};

TEST_P(WindowClicks, EachChangeIsReadWhereItWasMade) {
    const ClickCase& c = GetParam();
    gadget_add(&button_);
    bool slider = std::string(c.script).find("slider") != std::string::npos;
    if (slider) {
        gadget_add(&slider_);
        gadgets_refresh();
    }
    headless_set_sleep_hook(window_looks, &queue_);

    std::istringstream script(c.script);
    std::string step, got;
    while (script >> step) {
        if (step == "slider") continue;
        std::string read;
        if (step == "D" || step == "U" || step == "M") {
            uint32_t x = 0, y = 0;
            script >> x >> y;
            MouseChange change = step == "D" ? MOUSE_CHANGE_LEFT_DOWN
                                 : step == "U" ? MOUSE_CHANGE_LEFT_UP
                                               : MOUSE_CHANGE_MOVE;
            mouse_queue_push(&queue_, change, x, y);
            continue;
        }
        if (step == "P") {
            int32_t code = 0, event_class = 0;
            int32_t result = gadget_poll_event(&code, &event_class);
            std::string gadget = result == 1 ? std::to_string(code) : "-";
            read = event_class == GADGET_EVENT_DOWN ? "DOWN " + gadget
                   : event_class == GADGET_EVENT_UP ? "UP " + gadget
                                                    : "none";
            if (slider) read += " k" + std::to_string(knob_.hpot);
        } else if (step == "B") {
            read = "B" + std::to_string(mouse_get_buttons());
        } else if (step == "R") {
            int32_t x = 0, y = 0;
            mouse_get_position(&x, &y);
            read = "@" + std::to_string(x) + "," + std::to_string(y);
        }
        got += (got.empty() ? "" : " | ") + read;
        mouse_queue_feed(&queue_);
    }
    EXPECT_EQ(got, c.want);
}

const ClickCase kClickCases[] = {
    {"a tap, then a move away before the game's next read: the button fires",
     "D 60 50 P U 60 50 M 200 150 P P R", "DOWN 77 | UP 77 | none | @200,150"},
    {"a press, release and move all made before the game's first read: it fires, then the pointer "
     "goes where it went",
     "D 60 50 U 60 50 M 200 150 P P P R", "DOWN 77 | UP 77 | none | @200,150"},
    {"a press dragged off and released outside does not fire", "D 60 50 P M 200 150 P U 200 150 P",
     "DOWN 77 | none | UP -"},
    {"the same before the game's first read: the press is still read on the button",
     "D 60 50 M 200 150 U 200 150 P P", "DOWN 77 | UP -"},
    {"a grabbed knob follows the pointer at once, and its release is read where it was made",
     "slider D 120 55 P M 145 55 P M 125 55 P U 125 55 M 300 10 P R",
     "DOWN 31 k0 | none k32767 | none k6553 | UP 31 k6553 | @300,10"},
    {"a move with nothing waiting arrives at once", "M 200 150 R M 10 20 R", "@200,150 | @10,20"},
    {"a loop that reads the buttons alone takes each change on its next read",
     "D 60 50 U 60 50 D 70 50 U 70 50 B B B B B B B B", "B1 | B1 | B0 | B0 | B1 | B1 | B0 | B0"},
};
INSTANTIATE_TEST_SUITE_P(Queue, WindowClicks, testing::ValuesIn(kClickCases), CaseName());

}  // namespace
