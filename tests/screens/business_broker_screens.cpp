// The broker's building: the lift hall with closed and open doors, the lift panel, the three sales
// floors, a data sheet, the contract, the notice, the sellers market and the broker's offer. A
// scripted visitor walks there on keys and takes the picture once the wanted screen is up; at the end
// of its plan, with no box left up, it asks the game to quit, which ends the visit.
#include <cstdio>
#include <string>

#include "business/broker.h"
#include "business/sellers_market.h"
#include "host/headless_host.h"
#include "lang/lang.h"
#include "tests/harness/give_up.h"
#include "tests/harness/player_view.h"
#include "tests/screens/screens.h"
#include "ui/gadget.h"
#include "ui/input_poll.h"
#include "ui/requester.h"
#include "ui/screen_layout.h"
#include "world/records.h"

namespace {

using Ready = bool (*)();

// Once ready, a step types its keys, or with null keys takes the picture; a step with no ready
// ends the plan.
struct VisitStep {
    Ready ready;
    // Typed as one key event per character, 100 ms apart from the moment the step acts; each char
    // is cast to uint8_t before it is scripted.
    const char* keys;
};

// Shared between visit and on_sleep through the player context; it lives on visit's stack, so the
// player is dropped before visit returns.
struct Visit {
    const VisitStep* steps;
    int32_t next;
    // Virtual time of the last action; on_sleep lets at least 200 ms pass after it before trying
    // the next step.
    uint32_t acted_at;
    // Every step with null keys writes into this one capture, so only the last picture of a plan
    // is kept.
    ScreenShot* shot;
    bool quit;  // the plan is played out and the quit flag raised
};

// A box counts as up while its OK gadget is listed; the button and field tests below all require
// it down, so none of them fires under a box.
bool box_up() {
    return gadget_listed(&g_message_ok_gadget);
}
bool always() {
    return true;
}
bool doors_closed() {
    // Looks at the drawn frame, not at game state: both fixed bytes must hold their values at
    // once.
    return g_screen_buffer[100 * 320 + 150] == 1 && g_screen_buffer[100 * 320 + 180] == 1;
}
bool doors_open() {
    return g_screen_buffer[80 * 320 + 148] == 3 && g_screen_buffer[100 * 320 + 142] == 0;
}
bool panel() {
    return button_labelled("5", 50, 40) && !box_up();
}
bool floor5() {
    return button_labelled(lang_text(TXT_BROKER_BUY), 259, 58) && !box_up();
}
bool lower_floor() {
    return button_labelled(lang_text(TXT_BROKER_INFO), 210, 75) && !box_up();
}
bool sheet() {
    // Also requires no active entry field, so the same button shown while a field is being edited
    // doesn't count.
    return button_labelled(lang_text(TXT_OK_SMALL), 0, 185) && g_active_entry_field == nullptr && !box_up();
}
bool name_field() {
    // Waits for the entry field with id 2 to have focus; extra_field waits for id 3, so a plan
    // types into the two fields in that order.
    return g_active_entry_field != nullptr && g_active_entry_field->id == 2 && !box_up();
}
bool extra_field() {
    return g_active_entry_field != nullptr && g_active_entry_field->id == 3 && !box_up();
}
bool sellers() {
    return button_labelled(lang_text(TXT_SELL_NO), 50, 185) && !box_up();
}
bool offer() {
    return button_labelled(lang_text(TXT_SELL_ACCEPT), 0, 185) && !box_up();
}

// Called at each sleep, acting at most once a call; it idles once quit is set, while host events
// are pending, or within 200 ms of the last action.
void on_sleep(void* context) {
    auto* v = static_cast<Visit*>(context);
    uint32_t now = headless_now();
    if (v->quit || headless_pending_events() != 0 || now - v->acted_at < 200) return;
    const VisitStep& step = v->steps[v->next];
    if (step.ready == nullptr) {
        // A box waits for its own answer, whatever the quit flag says: the plan answers it first.
        if (box_up()) return;
        g_quit = 1;
        v->quit = true;
        return;
    }
    if (!step.ready()) return;
    v->acted_at = now;
    if (step.keys == nullptr) {
        screens_shot_frame(v->shot);
        ++v->next;
        return;
    }
    // Key times run now, now+100 and so on; e.g. "Weser II\r" is 9 characters, typed from now to
    // now+800.
    uint32_t t = now;
    for (const char* k = step.keys; *k != '\0'; ++k, t += 100)
        headless_script(t, HEADLESS_KEY, static_cast<uint8_t>(*k));
    ++v->next;
}

// A shipowner with four ships for the sellers market.
void visitor_records() {
    g_shipowner_count = 1;
    Shipowner& owner = g_shipowners[0];
    owner = Shipowner{};
    std::snprintf(owner.name, RECORD_NAME_SIZE, "Hendrik");
    std::snprintf(owner.company, RECORD_NAME_SIZE, "Nordsee");
    owner.home_port = 11;
    owner.status = 4;
    owner.cash = 31500;
    const struct {
        int32_t model;
        const char* name;
        int32_t condition;
        int32_t mortgage;
    } ships[] = {
        {1, "Nordlicht", 9650, 50000}, {4, "Elbe", 7420, 0}, {6, "Jade", 5100, 0}, {3, "Weser", 9900, 2000}};
    for (const auto& s : ships) {
        Ship* ship = new_ship();
        ship->ship_type = static_cast<int8_t>(s.model);
        std::snprintf(ship->name, RECORD_NAME_SIZE, "%s", s.name);
        ship->condition = s.condition;
        ship->mortgage = s.mortgage;
        ship->port = 11;
        append_ship(&owner, ship);
    }
}

void visit(ScreenShot* shot, const VisitStep* steps, bool from_the_hall) {
    visitor_records();
    // v sits on this stack frame, so the player is cleared as soon as the game call returns.
    Visit v{steps, 0, 0, shot, false};
    screens_set_player(on_sleep, &v);
    // Only the two door screens start at the building's entrance; the others begin at the floor
    // menu, where the panel is the first test.
    if (from_the_hall) {
        enter_shipbroker_building(0);
    } else {
        shipbroker_floor_menu(0);
    }
    screens_set_player(nullptr, nullptr);
    // quit is raised only at the end marker with no box up, so any other ending reports the step,
    // counting from 1; e.g. the data sheet plan stuck on its sheet step gives step 3 of 3.
    if (!v.quit) {
        int32_t count = 0;
        while (steps[count].ready != nullptr) ++count;
        give_up_now("the visit ended before its plan was played out, at step " + std::to_string(v.next + 1) +
                    " of " + std::to_string(count));
    }
    g_quit = 0;
}

}  // namespace

void screen_broker_lift_hall(ScreenShot* shot) {
    static const VisitStep steps[] = {{doors_closed, nullptr}, {nullptr, nullptr}};
    visit(shot, steps, true);
}

void screen_broker_lift_open(ScreenShot* shot) {
    static const VisitStep steps[] = {{doors_open, nullptr}, {nullptr, nullptr}};
    visit(shot, steps, true);
}

void screen_broker_lift_panel(ScreenShot* shot) {
    static const VisitStep steps[] = {{panel, nullptr}, {nullptr, nullptr}};
    visit(shot, steps, false);
}

void screen_broker_floor_5(ScreenShot* shot) {
    // Wait for the panel, press a floor key, then take the picture once that floor's screen is up.
    static const VisitStep steps[] = {{panel, "5"}, {floor5, nullptr}, {nullptr, nullptr}};
    visit(shot, steps, false);
}

void screen_broker_floor_4(ScreenShot* shot) {
    static const VisitStep steps[] = {{panel, "4"}, {lower_floor, nullptr}, {nullptr, nullptr}};
    visit(shot, steps, false);
}

void screen_broker_floor_3(ScreenShot* shot) {
    static const VisitStep steps[] = {{panel, "3"}, {lower_floor, nullptr}, {nullptr, nullptr}};
    visit(shot, steps, false);
}

void screen_broker_data_sheet(ScreenShot* shot) {
    static const VisitStep steps[] = {{panel, "5"}, {floor5, "2"}, {sheet, nullptr}, {nullptr, nullptr}};
    visit(shot, steps, false);
}

void screen_broker_contract(ScreenShot* shot) {
    // The always step makes the picture wait only for the 200 ms gap and for no pending host
    // events, not for any screen.
    static const VisitStep steps[] = {{panel, "4"},        {lower_floor, "3"}, {name_field, "Weser II\r"},
                                      {extra_field, "20"}, {always, nullptr},  {nullptr, nullptr}};
    visit(shot, steps, false);
}

void screen_broker_refusal(ScreenShot* shot) {
    // The box is pictured first and then answered with Enter by a second box_up step, so the end
    // marker finds no box up.
    static const VisitStep steps[] = {{panel, "5"},          {floor5, "1"},     {name_field, "Queen\r"},
                                      {extra_field, "70\r"}, {sheet, "\r"},     {box_up, nullptr},
                                      {box_up, "\r"},        {nullptr, nullptr}};
    visit(shot, steps, false);
}

void screen_broker_notice(ScreenShot* shot) {
    static const VisitStep steps[] = {{panel, "1"}, {box_up, nullptr}, {box_up, "\r"}, {nullptr, nullptr}};
    visit(shot, steps, false);
}

void screen_broker_sellers(ScreenShot* shot) {
    static const VisitStep steps[] = {{panel, "2"}, {sellers, "("}, {sellers, nullptr}, {nullptr, nullptr}};
    visit(shot, steps, false);
}

void screen_broker_offer(ScreenShot* shot) {
    static const VisitStep steps[] = {{panel, "2"}, {sellers, "2\r"}, {offer, nullptr}, {nullptr, nullptr}};
    visit(shot, steps, false);
}

void screen_broker_offer_refused(ScreenShot* shot) {
    static const VisitStep steps[] = {
        {panel, "2"}, {sellers, "\r"}, {box_up, nullptr}, {box_up, "\r"}, {nullptr, nullptr}};
    visit(shot, steps, false);
}
