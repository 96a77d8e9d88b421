// A quick hand through the window's input queue, read by the toolkit's real poll: moves, presses,
// releases and keys made at the moments a player makes them (on the virtual clock, a few
// milliseconds apart, often while the game sleeps in its poll) reach the game once each, where
// they were made, in the order they were made, and only on the screen they were made on.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "engine/input.h"
#include "engine/input_queue.h"
#include "host/headless_host.h"
#include "tests/harness/case_name.h"
#include "tests/ui/ui_fixture.h"
#include "ui/entry_field.h"
#include "ui/gadget.h"
#include "ui/input_poll.h"
#include "ui/letter.h"
#include "ui/requester.h"
#include "ui/slider.h"

namespace {

struct ClickCase {
    const char* what;
    // Options, then the player's hand, each "<ms>:<what>": D x y / U x y press / release the left
    // button (a second number after D's place counts the clicks of a multi-click: "D2"), M x y a
    // move, K text typed one key every 12 ms from there, KR the same as a held key's repeats.
    //   slider  a horizontal slider 31 at (100, 50), 102 x 12, with a knob of half its body
    //   fields  entry fields 44 at (60, 85) and 45 at (60, 100), the first one active
    //   closes  button 77 closes its screen: the game puts up a new one after its release
    //   quiet   clicks that hit no gadget are not listed
    //   busy N  the game does something else for N ms before it polls
    //   pause T N  the game polls until T, then does something else for N ms
    //   burst N N taps on an empty spot, 5 ms apart from 0 ms, one multi-click
    //   hammer N T  N taps on button 77, T ms apart from 10 ms, one multi-click
    const char* script;
    int32_t until_ms;  // the game polls until then
    // The poll's events: "DOWN 77@x,y" / "UP 77@x,y" (a gadget's code, "-" for none, and where the
    // poll judged it), "KEY c"; then what is left: "k<knob>" with the slider, "sel" when button 77
    // is drawn pressed, the fields' texts, "held" when the game has a button down.
    const char* want;
    int32_t deadline_ms;  // the last event must come by then (0: any time)
};

class WindowClicks : public UiTest, public testing::WithParamInterface<ClickCase> {
  protected:
    Gadget button_ = {nullptr, 50,      40,      30,      20, GADGET_HIGHLIGHT_BOX, 0, GADGET_BUTTON,
                      nullptr, nullptr, nullptr, nullptr, 77};
    SliderInfo knob_ = {SLIDER_PLAIN_KNOB | SLIDER_HORIZONTAL, 0, 0, 32768, 0, 0, 0, 0, 0, 0, 0};
    Gadget slider_ = {nullptr, 100,     50,      102,    12, GADGET_HIGHLIGHT_BOX, 0, GADGET_SLIDER,
                      nullptr, nullptr, nullptr, &knob_, 31};
    char text_a_[20] = {}, text_b_[20] = {};
    EntryFieldInfo info_a_ = {text_a_, 0, 20, 0, 0, 0, 0};
    EntryFieldInfo info_b_ = {text_b_, 0, 20, 0, 0, 0, 0};
    Gadget field_a_ = {nullptr, 60,      85,      80,      10, GADGET_HIGHLIGHT_BOX, 0, GADGET_ENTRY_FIELD,
                       nullptr, nullptr, nullptr, &info_a_, 44};
    Gadget field_b_ = {nullptr, 60,      100,     80,      10, GADGET_HIGHLIGHT_BOX, 0, GADGET_ENTRY_FIELD,
                       nullptr, nullptr, nullptr, &info_b_, 45};
};

// Puts the player's hand on the virtual clock; returns the options. "*" in place of a place stands
// for `spot`, where hammer taps as well.
std::string script_hand(const char* script, int32_t* busy, int32_t pause[2], const std::string& spot = "60 50") {
    std::string text = script;
    for (size_t star = text.find('*'); star != std::string::npos; star = text.find('*', star)) text.replace(star, 1, spot);
    std::istringstream in(text);
    std::string step, options;
    while (in >> step) {
        size_t colon = step.find(':');
        if (colon == std::string::npos) {
            if (step == "busy") in >> *busy;
            if (step == "pause") in >> pause[0] >> pause[1];
            if (step == "burst") {
                int32_t taps = 0;
                in >> taps;
                for (int32_t i = 0; i < taps; ++i) {
                    auto at = static_cast<uint32_t>(5 * i);
                    headless_script(at, HEADLESS_LEFT_DOWN, 5, 5, i + 1);
                    headless_script(at + 1, HEADLESS_LEFT_UP);
                }
            }
            if (step == "hammer") {
                int32_t taps = 0, pace = 0, x = 0, y = 0;
                in >> taps >> pace;
                std::istringstream(spot) >> x >> y;
                for (int32_t i = 0; i < taps; ++i) {
                    auto at = static_cast<uint32_t>(10 + pace * i);
                    headless_script(at, HEADLESS_LEFT_DOWN, x, y, i + 1);
                    headless_script(at + 10, HEADLESS_LEFT_UP);
                }
            }
            options += step + " ";
            continue;
        }
        auto at = static_cast<uint32_t>(std::stoi(step.substr(0, colon)));
        std::string what = step.substr(colon + 1);
        if (what == "K" || what == "KR") {
            std::string text;
            in >> text;
            for (char c : text) {
                headless_script(at, HEADLESS_KEY, static_cast<unsigned char>(c), what == "KR" ? 1 : 0);
                at += 12;
            }
            continue;
        }
        int32_t x = 0, y = 0;
        in >> x >> y;
        int32_t clicks = what.size() > 1 ? what[1] - '0' : 1;
        HeadlessEventKind kind = what[0] == 'D' ? HEADLESS_LEFT_DOWN : what[0] == 'U' ? HEADLESS_LEFT_UP : HEADLESS_MOVE;
        headless_script(at, kind, x, y, clicks);
    }
    return options;
}

TEST_P(WindowClicks, ActsOnceWhereAndWhenItWasMade) {
    const ClickCase& c = GetParam();
    int32_t busy = 0;
    int32_t pause[2] = {0, 0};
    headless_input_through_queue(true);
    std::string options = script_hand(c.script, &busy, pause);
    auto has = [&](const char* option) { return options.find(option) != std::string::npos; };
    gadget_add(&button_);
    if (has("slider")) gadget_add(&slider_);
    if (has("fields")) {
        gadget_add(&field_b_);
        gadget_add(&field_a_);
    }
    gadgets_refresh();
    if (has("fields")) string_gadget_activate(&field_a_);
    input_screen_changed();  // the screen is up
    if (busy > 0) headless_advance(static_cast<uint32_t>(busy));

    std::string got;
    uint32_t last_event = 0;
    auto add = [&](const std::string& s) {
        got += (got.empty() ? "" : " | ") + s;
        last_event = headless_now();
    };
    while (headless_now() < static_cast<uint32_t>(c.until_ms)) {
        if (pause[1] > 0 && headless_now() >= static_cast<uint32_t>(pause[0])) {
            headless_advance(static_cast<uint32_t>(pause[1]));
            pause[1] = 0;
        }
        input_poll();
        std::string place = "@" + std::to_string(g_pointer_x) + "," + std::to_string(g_pointer_y);
        if (g_pressed_gadget_id != 0) add("DOWN " + std::to_string(g_pressed_gadget_id) + place);
        if (g_command != 0) add("UP " + std::to_string(g_command) + place);
        if (!has("quiet") && g_click_pressed != 0) add("DOWN -" + place);
        if (!has("quiet") && g_click_released != 0) add("UP -" + place);
        if (g_key_code != NO_KEY_CODE) add(std::string("KEY ") + static_cast<char>(g_key_code));
        if (g_command == 77 && has("closes")) input_screen_changed();
    }
    std::string left;
    if (has("slider")) left += " k" + std::to_string(knob_.hpot);
    if ((button_.flags & GADGET_SELECTED) != 0) left += " sel";
    if (has("fields")) left += std::string(" a=") + text_a_ + " b=" + text_b_;
    if (g_mouse_buttons.load() != 0) left += " held";
    got += (got.empty() ? "" : " ") + (left.empty() ? std::string(".") : left.substr(1));
    EXPECT_EQ(got, c.want);
    if (c.deadline_ms > 0) {
        EXPECT_LE(last_event, static_cast<uint32_t>(c.deadline_ms)) << "heard too late";
    }
    EXPECT_EQ(input_queue_waiting(), 0) << "input left waiting";
}

const ClickCase kClickCases[] = {
    // Judged where made.
    {"a press made as the pointer arrives, during the poll's sleep, is judged where it was made",
     "0:M 200 150 40:M 60 50 40:D 60 50 45:U 60 50", 400, "DOWN 77@60,50 | UP 77@60,50 .", 0},
    {"a tap, then a move away before the game reads it: it fires where it was made",
     "10:D 60 50 12:U 60 50 14:M 200 150", 400, "DOWN 77@60,50 | UP 77@60,50 .", 0},
    // Quick drags.
    {"a knob dragged and let go within 20 ms ends where it was let go",
     "slider 10:D 120 55 20:M 145 55 30:U 145 55", 500, "DOWN 31@120,55 | UP 31@145,55 k32767", 0},
    {"a knob dragged at a hand's pace follows and stays where let go",
     "slider 10:D 120 55 200:M 145 55 400:M 125 55 600:U 125 55", 900, "DOWN 31@120,55 | UP 31@125,55 k6553", 0},
    {"a button pressed and slid off at once is drawn unpressed again and does not fire",
     "10:D 60 50 12:M 200 150 14:U 200 150", 400, "DOWN 77@60,50 | UP -@200,150 .", 0},
    {"a press dragged off at a hand's pace and let go outside does not fire",
     "10:D 60 50 200:M 200 150 400:U 200 150", 700, "DOWN 77@60,50 | UP -@200,150 .", 0},
    // Keys and clicks in their order.
    {"a name typed 12 ms a key and a click into the next field at once: the name lands whole",
     "fields 0:K Bertold 90:D 70 104 95:U 70 104", 1500, "DOWN -@70,104 | UP -@70,104 a=Bertold b=", 0},
    {"keys typed before a click come before it, keys after it after it",
     "0:K ab 30:D 60 50 35:U 60 50 40:K de", 1000, "KEY a | KEY b | DOWN 77@60,50 | UP 77@60,50 | KEY d | KEY e .", 0},
    {"a click into the next field and keys typed while the game is busy: the keys land in that field",
     "fields pause 100 300 150:D 70 104 160:U 70 104 180:K cd", 1500, "DOWN -@70,104 | UP -@70,104 a= b=cd", 0},
    {"a held key's repeat made after a click comes after it",
     "busy 300 0:K x 30:KR x 50:D 60 50 60:U 60 50 90:KR x", 1000, "KEY x | DOWN 77@60,50 | UP 77@60,50 | KEY x .", 0},
    // A click acts on the screen it was made on.
    {"a double click on a button that closes its screen: the second click is not for the next one",
     "closes 10:D 60 50 20:U 60 50 150:D2 60 50 160:U 60 50", 900, "DOWN 77@60,50 | UP 77@60,50 .", 0},
    {"taps made while the screen closes are not for the next one",
     "closes busy 300 10:D 60 50 20:U 60 50 40:D 60 50 50:U 60 50 70:D 60 50 80:U 60 50", 1200,
     "DOWN 77@60,50 | UP 77@60,50 .", 0},
    {"a click after the new screen is up acts on it", "closes 10:D 60 50 20:U 60 50 900:D 60 50 910:U 60 50", 1400,
     "DOWN 77@60,50 | UP 77@60,50 | DOWN 77@60,50 | UP 77@60,50 .", 0},
    // The screen closes at 180 ms, when the game reads the release, and the next one is up at once.
    {"a second click counted as a double click, made just after the next screen is up, answers nothing",
     "closes 10:D 60 50 20:U 60 50 250:D2 60 50 260:U 60 50", 900, "DOWN 77@60,50 | UP 77@60,50 .", 0},
    {"a single click made just after the next screen is up acts on it",
     "closes 10:D 60 50 20:U 60 50 250:D 60 50 260:U 60 50", 900,
     "DOWN 77@60,50 | UP 77@60,50 | DOWN 77@60,50 | UP 77@60,50 .", 0},
    {"a second click counted as a double click, made a quarter of a second after the next screen is up, acts on it",
     "closes 10:D 60 50 20:U 60 50 430:D2 60 50 440:U 60 50", 900,
     "DOWN 77@60,50 | UP 77@60,50 | DOWN 77@60,50 | UP 77@60,50 .", 0},
    // The screens come up at 180, 600 and 1020 ms.
    {"a chain of screens clicked through at one spot, each click a quarter of a second after its screen is up",
     "closes 10:D 60 50 20:U 60 50 430:D2 60 50 440:U 60 50 850:D3 60 50 860:U 60 50 1270:D4 60 50 1280:U 60 50",
     1600,
     "DOWN 77@60,50 | UP 77@60,50 | DOWN 77@60,50 | UP 77@60,50 | DOWN 77@60,50 | UP 77@60,50 | DOWN 77@60,50 | "
     "UP 77@60,50 .",
     0},
    {"keys typed ahead are kept across a new screen", "closes 10:D 60 50 12:U 60 50 14:K xz", 900,
     "DOWN 77@60,50 | UP 77@60,50 | KEY x | KEY z .", 0},
    // A hand still hammering the button that closed the screen: each tap follows the one before
    // within 0.2 s, however long the next screen has been up (from 180 ms).
    {"taps 100 ms apart, running 0.9 s past the next screen, answer nothing there", "closes hammer 12 100", 1600,
     "DOWN 77@60,50 | UP 77@60,50 .", 0},
    {"taps 80 ms apart, running 0.5 s past the next screen, answer nothing there", "closes hammer 10 80", 1400,
     "DOWN 77@60,50 | UP 77@60,50 .", 0},
    {"taps 150 ms apart, running 0.4 s past the next screen, answer nothing there", "closes hammer 5 150", 1400,
     "DOWN 77@60,50 | UP 77@60,50 .", 0},
    {"taps 100 ms apart on, while the game is busy 0.6 s on the next screen: those dropped then still set the pace",
     "closes pause 250 600 hammer 12 100", 1800, "DOWN 77@60,50 | UP 77@60,50 .", 0},
    {"a tap 190 ms after the hammering stops answers nothing", "closes hammer 4 100 500:D5 * 510:U *", 1200,
     "DOWN 77@60,50 | UP 77@60,50 .", 0},
    {"a tap 0.2 s after the hammering stops acts on the next screen", "closes hammer 4 100 510:D5 * 520:U *", 1200,
     "DOWN 77@60,50 | UP 77@60,50 | DOWN 77@60,50 | UP 77@60,50 .", 0},
    {"a triple click made while the game is busy on its screen acts fully",
     "busy 500 10:D 60 50 20:U 60 50 100:D2 60 50 110:U 60 50 190:D3 60 50 200:U 60 50", 1800,
     "DOWN 77@60,50 | UP 77@60,50 | DOWN 77@60,50 | UP 77@60,50 | DOWN 77@60,50 | UP 77@60,50 .", 0},
    // Bursts.
    {"after 30 taps on an empty spot, a click 0.3 s later is heard within half a second",
     "quiet burst 30 445:D 60 50 455:U 60 50",
     2000, "DOWN 77@60,50 | UP 77@60,50 .", 955},
    // What holds as before.
    {"a press dragged off and back on fires", "10:D 60 50 200:M 200 150 400:M 62 52 600:U 62 52", 900,
     "DOWN 77@60,50 | UP 77@62,52 .", 0},
    {"a move alone goes where it went", "10:M 200 150 20:M 10 20", 300, ".", 0},
};
INSTANTIATE_TEST_SUITE_P(Queue, WindowClicks, testing::ValuesIn(kClickCases), CaseName());

// The game's boxes over a screen whose button 77 lies under the box's closing button (OK, yes, the
// letter's OK): each box says when it is up and when it is gone, so the hand that closed the screen
// before answers nothing in it, and the hand that closes it answers nothing on the screen behind.
enum class Box { message, question, letter };

struct BoxClickCase {
    const char* what;
    Box box;
    // What comes up, in turn: "77 box" the screen behind until its button 77 is clicked, then the
    // box; "box" the box at once; "box box" two boxes of one size at one spot, one after the other.
    // Then the screen behind until the end.
    const char* flow;
    const char* script;  // as WindowClicks', "*" the place of the box's closing button
    // Per box "clicked" (closed by the hand) or "waited" (still waiting when Enter is typed at
    // kLateMs), and "behind" for every click on button 77 once the boxes are gone.
    const char* want;
};

constexpr uint32_t kLateMs = 3000;

class BoxClicks : public UiTest, public testing::WithParamInterface<BoxClickCase> {
  protected:
    const char* lines_[2] = {"The ship is ready.", nullptr};
    Gadget behind_ = {};

    // The box up and answered once; the place of its closing button.
    Gadget closing_button(Box box) {
        if (box == Box::message) {
            message_box_open(lines_, 0);
            message_box_close();
            return g_message_ok_gadget;
        }
        if (box == Box::question) {
            ask_box_open(lines_, "Yes", "No", 0);
            ask_box_close();
            return g_ask_yes_gadget;
        }
        return g_letter_ok_gadget;
    }
    void show(Box box) {
        if (box == Box::message) message_box(lines_, 0);
        if (box == Box::question) ask_yes_no(lines_, "Yes", "No", 0);
        if (box == Box::letter) letter_show(0, nullptr, nullptr, lines_, 1);
    }
};

TEST_P(BoxClicks, TheHandThatClosedAScreenAnswersNothingOnTheNext) {
    const BoxClickCase& c = GetParam();
    Gadget button = closing_button(c.box);
    behind_ = Gadget{nullptr, button.left, button.top, button.width, button.height, GADGET_HIGHLIGHT_BOX, 0,
                     GADGET_BUTTON, nullptr, nullptr, nullptr, nullptr, 77};
    gadget_add(&behind_);
    gadgets_refresh();
    headless_input_through_queue(true);
    int32_t busy = 0;
    int32_t pause[2] = {0, 0};
    script_hand(c.script, &busy, pause,
                std::to_string(button.left + button.width / 2) + " " + std::to_string(button.top + button.height / 2));
    headless_script(kLateMs, HEADLESS_KEY, 13);
    headless_script(kLateMs + 400, HEADLESS_KEY, 13);
    input_screen_changed();  // the screen behind is up

    std::string got;
    std::istringstream flow(c.flow);
    for (std::string step; flow >> step;) {
        if (step == "77") {
            do input_poll();
            while (g_command != 77 && headless_now() < kLateMs);
            continue;
        }
        show(c.box);
        got += headless_now() < kLateMs ? "clicked " : "waited ";
    }
    while (headless_now() < kLateMs + 1000) {
        input_poll();
        if (g_command == 77) got += "behind ";
    }
    EXPECT_EQ(got.substr(0, got.size() - 1), c.want);
    EXPECT_EQ(input_queue_waiting(), 0) << "input left waiting";
}

// A box comes up at 180 ms when a click at 10 ms brings it up or closes the box before; a letter
// is typed from there and answerable 0.5 s later.
const BoxClickCase kBoxClickCases[] = {
    // The box after the screen before.
    {"a double click on a button that brings up a message box: the box waits", Box::message, "77 box",
     "10:D * 20:U * 130:D2 * 140:U *", "waited"},
    {"a double click on a button that brings up a question: the question waits", Box::question, "77 box",
     "10:D * 20:U * 130:D2 * 140:U *", "waited"},
    {"a double click on a button that brings up a letter: the letter waits", Box::letter, "77 box",
     "10:D * 20:U * 130:D2 * 140:U *", "waited"},
    {"a click on a message box made 0.25 s after it is up and 0.2 s after the double click closes it",
     Box::message, "77 box", "10:D * 20:U * 130:D2 * 140:U * 440:D3 * 450:U *", "clicked"},
    {"a click on a question made 0.25 s after it is up and 0.2 s after the double click answers it",
     Box::question, "77 box", "10:D * 20:U * 130:D2 * 140:U * 440:D3 * 450:U *", "clicked"},
    {"a click on a letter made 0.3 s after it is typed closes it", Box::letter, "77 box",
     "10:D * 20:U * 130:D2 * 140:U * 1000:D3 * 1010:U *", "clicked"},
    // A letter is not answered while it is typed.
    {"a click on a letter while it is typed: the letter waits", Box::letter, "box", "100:D * 110:U *", "waited"},
    {"taps on a letter while it is typed: the letter waits", Box::letter, "box", "hammer 4 100", "waited"},
    // The screen behind after the box.
    {"a double click on a message box's OK: the screen behind hears nothing", Box::message, "box",
     "10:D * 20:U * 130:D2 * 140:U *", "clicked"},
    {"a double click on a question's yes: the screen behind hears nothing", Box::question, "box",
     "10:D * 20:U * 130:D2 * 140:U *", "clicked"},
    {"a double click on a letter's OK: the screen behind hears nothing", Box::letter, "box",
     "600:D * 610:U * 720:D2 * 730:U *", "clicked"},
    {"a click on the screen behind 0.25 s after a message box is gone acts", Box::message, "box",
     "10:D * 20:U * 430:D2 * 440:U *", "clicked behind"},
    // Two message boxes of one size at one spot (the second is up at 180 ms).
    {"OK of two message boxes hammered 100 ms a tap, 0.9 s past the second: the second waits", Box::message,
     "box box", "hammer 12 100", "clicked waited"},
    {"OK of two message boxes hammered 80 ms a tap, 0.5 s past the second: the second waits", Box::message,
     "box box", "hammer 10 80", "clicked waited"},
    {"OK of two message boxes hammered 150 ms a tap, 0.4 s past the second: the second waits", Box::message,
     "box box", "hammer 5 150", "clicked waited"},
    {"OK of one message box, then of the next 0.25 s after it is up: both close", Box::message, "box box",
     "10:D * 20:U * 430:D2 * 440:U *", "clicked clicked"},
    {"OK of two message boxes at a player's pace after hammering the first: both close", Box::message, "box box",
     "hammer 3 100 460:D4 * 470:U *", "clicked clicked"},
};
INSTANTIATE_TEST_SUITE_P(Boxes, BoxClicks, testing::ValuesIn(kBoxClickCases), CaseName());

}  // namespace
