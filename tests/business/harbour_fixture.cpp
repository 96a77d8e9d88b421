/*
 * A test fixture that plays the harbour screens with a scripted player. SetUp starts the headless
 * engine, loads the game data, resets every module's state, sets calm weather and a single
 * shipowner with 5000 cash, and installs on_sleep as the host's sleep hook with player_ as its
 * context. Each time the hook runs, it types the next queued key only when the last one was taken
 * and something on screen takes keys. It gives up once no key has been typed for GIVE_UP_MS.
 * TearDown removes the hook and fails the test if keys were left.
 */
#include "tests/harness/game_data.h"
#include "tests/business/harbour_fixture.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "business/state_reset.h"
#include "engine/input.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/save_stack.h"
#include "host/headless_host.h"
#include "tests/harness/give_up.h"
#include "tests/harness/harness.h"
#include "tests/harness/player_view.h"
#include "ui/fonts.h"
#include "ui/gadget.h"
#include "ui/input_poll.h"
#include "ui/letter.h"
#include "ui/requester.h"
#include "ui/screen_layout.h"
#include "ui/state_reset.h"
#include "views/state_reset.h"
#include "world/records.h"
#include "world/state_reset.h"
#include "world/weather.h"

namespace {

// Far beyond any screen's animations: no key typed for this long, and the game waits for a key nobody
// queued, or no longer takes the keys that are.
constexpr uint32_t GIVE_UP_MS = 10u * 60u * 1000u;
// The least gap after a typed key before the next one, so a screen can act on a key before another
// arrives.
constexpr uint32_t REACTION_MS = 200;

// Gives up once no key has been typed for GIVE_UP_MS, not by the clock alone.
GiveUpWatch watchdog(0, "the harbour script stalled");

// Gives a letter for what takes a key right now, checked in this order: message OK, yes/no
// question, letter OK, entry field, screen button; '-' means nothing does. on_sleep appends it to
// seen for the failure messages.
char what_is_up() {
    if (gadget_listed(&g_message_ok_gadget)) return 'M';
    if (gadget_listed(&g_ask_yes_gadget)) return 'Q';
    if (gadget_listed(&g_letter_ok_gadget)) return 'L';
    if (g_active_entry_field != nullptr) return 'F';
    if (g_screen_button_last >= 0) return 'S';
    return '-';
}

// 'x', QUIT, or the code of a key that prints nothing.
std::string key_name(uint32_t code) {
    if (code == HarbourTest::QUIT) return "QUIT";
    // Space is left out as well, so 32 prints as "code 32", like a control key.
    if (code > ' ' && code < 0x7F) return std::string("'") + static_cast<char>(code) + "'";
    return "code " + std::to_string(code);
}

}  // namespace

Books books_of(const Shipowner* o) {
    return Books{o->cash, o->income_shipping, o->income_sales, o->expenses_general, o->expenses_interest};
}

void HarbourTest::on_sleep(void* context) {
    auto* p = static_cast<Player*>(context);
    uint32_t now = headless_now();
    watchdog.check(now);
    // Unsigned subtraction keeps the gap right across a clock wrap. The message tells whether the
    // last key still sits in the slot, the script ran out, or the next key found nothing to take
    // it.
    if (now - p->typed_at > GIVE_UP_MS) {
        std::string state;
        if (g_key_slot.load() != 0)
            state = "the last key typed, " + key_name(g_key_slot.load()) + ", was never taken";
        else if (p->queue.empty())
            state = "the script has no key left";
        else
            state = "the next key, " + key_name(p->queue.front()) + ", waits for something that takes keys";
        size_t left = p->queue.size();
        watchdog.give_up(now, state + "; " + std::to_string(left) + (left == 1 ? " key" : " keys") +
                                  " never typed; seen " + p->seen);
    }
    if (p->queue.empty()) return;
    if (g_key_slot.load() != 0 || headless_pending_events() != 0 || now - p->typed_at < REACTION_MS) return;
    // Keys wait for something that takes them: an animation or a blinking map comes first.
    char up = what_is_up();
    if (up == '-') return;
    p->seen.push_back(up);
    // QUIT never goes into the slot; it sets g_quit instead and still counts as typed.
    if (p->queue.front() == QUIT)
        g_quit = 1;
    else
        key_slot_store(p->queue.front());
    p->queue.pop_front();
    p->typed_at = now;
}

void HarbourTest::SetUp() {
    harness_start_engine();
    harness_load_game_data();
    screen_area_files_delete();
    world_state_reset();
    ui_state_reset();
    views_state_reset();
    business_state_reset();
    // Calm weather: the map under the harbour shows no storm numbers, whose places are drawn from
    // the same dice as the visit's.
    std::memset(g_wind_grid, 3, sizeof g_wind_grid);
    g_shipowner_count = 1;
    owner_ = &g_shipowners[0];
    std::snprintf(owner_->name, RECORD_NAME_SIZE, "%s", "Hendrik");
    std::snprintf(owner_->company, RECORD_NAME_SIZE, "%s", "Nordsee");
    owner_->status = 5;
    owner_->home_port = 1;
    owner_->cash = 5000;
    watchdog.reset();
    headless_set_sleep_hook(&HarbourTest::on_sleep, &player_);
}

void HarbourTest::TearDown() {
    headless_set_sleep_hook(nullptr, nullptr);
    EXPECT_TRUE(player_.queue.empty()) << player_.queue.size() << " keys were never taken; seen " << player_.seen;
    world_state_reset();
    screen_area_files_delete();
    picture_files_close();
}

Ship* HarbourTest::add_ship(int32_t player, int32_t port, int32_t model, const char* name) {
    Ship* ship = new_ship();
    std::snprintf(ship->name, RECORD_NAME_SIZE, "%s", name);
    ship->ship_type = static_cast<int8_t>(model);
    ship->condition = 10000;
    ship->port = static_cast<int8_t>(port);
    ship->harbour_map = static_cast<int8_t>(port - 1);
    ship->berth = 1;
    ship->fuel = 500;
    ship->allowed_days = 9999;
    append_ship(&g_shipowners[player], ship);
    return ship;
}

void HarbourTest::keys(const std::string& typed) {
    // Passing through uint8_t makes a char above 127 queue as its byte value rather than as a
    // sign-extended code.
    for (char c : typed) player_.queue.push_back(static_cast<uint8_t>(c));
}

void HarbourTest::key(uint32_t code) { player_.queue.push_back(code); }

// Counter and value are cleared too, so the draws that follow depend on the seed alone.
void HarbourTest::seed(uint16_t value) {
    g_random_seed = value;
    g_random_counter = 0;
    g_random_value = 0;
}

// Makes draws 0 to index with ranges los[i]..his[i], keeps the last one and restores the
// generator. So peek(1, ...) tells what the game's second draw will give without using it up. Both
// arrays need index + 1 entries.
int32_t HarbourTest::peek(int32_t index, const int32_t* los, const int32_t* his) {
    uint16_t s = g_random_seed, c = g_random_counter, v = g_random_value;
    int32_t result = 0;
    for (int32_t i = 0; i <= index; ++i) result = random_range(los[i], his[i]);
    g_random_seed = s;
    g_random_counter = c;
    g_random_value = v;
    return result;
}
