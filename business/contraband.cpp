/*
 * Runs the smuggling side of a harbour visit. At departure smuggling_offer may load contraband,
 * setting a reward in k$ and a kind of 1 to 3. On a chartered arrival contraband_on_arrival rolls
 * whether the goods are delivered, seized, fined or bribed away. On an arrival without a charter
 * suspicion_without_charter deals with a ship that is still marked. The sign of the kind carries
 * this state between visits (negative means suspected, zero means clear), and every payment to the
 * officials goes through charge.
 */
#include "business/contraband.h"

#include "business/harbour_report.h"
#include "engine/intmath.h"
#include "engine/random.h"
#include "lang/lang.h"
#include "ui/input_poll.h"
#include "ui/requester.h"
#include "ui/screen_layout.h"
#include "world/ports.h"
#include "world/records.h"

namespace {

const char* T(TextId id) { return lang_text(id); }

// Each payment to the officials is in k$, like the cash. It lowers the cash and is booked as a
// general expense, both wrapping in 32 bits.
void charge(Shipowner* shipowner, int32_t amount) {
    shipowner->cash = wrap_sub(shipowner->cash, amount);
    shipowner->expenses_general = wrap_add(shipowner->expenses_general, amount);
}

void show_release(Shipowner* shipowner, int32_t amount) {
    const char* lines[] = {T(TXT_HV_RELEASED_1), T(TXT_HV_RELEASED_2), nullptr};
    message_box(lines, 0);
    charge(shipowner, amount);
}

// 1 when the shipowner will grease the palms.
bool ask_bribe() {
    // Only answer 1, the first button, counts as yes; any other answer is taken as a refusal.
    const char* lines[] = {T(TXT_HV_SUSPECT_1), T(TXT_HV_SUSPECT_2), T(TXT_HV_SUSPECT_3), T(TXT_HV_SUSPECT_4),
                           T(TXT_HV_SUSPECT_5), nullptr};
    return ask_yes_no(lines, T(TXT_HV_YES), T(TXT_HV_NO), 0) == 1;
}

// Released means the officials took the money. Failed means the ship is not released: the offer
// was too low, lost the coin toss or was rejected. No effect means the screen gave none of the
// four commands.
enum : int32_t { BRIBE_RELEASED = 1, BRIBE_FAILED = 2, BRIBE_NO_EFFECT = 0 };

// The bribe screen and what the harbour officials make of it.
int32_t offer_bribe(Shipowner* shipowner, const Ship* ship) {
    int32_t command = bribe_screen(ship);
    // The full 100 k$ always releases the ship.
    if (command == BRIBE_100) {
        show_release(shipowner, 100);
        return BRIBE_RELEASED;
    }
    if (command == BRIBE_50) {
        // Half works only on a roll below 50 from random_range(0, 100); otherwise nothing is
        // charged and the ship is not released.
        int32_t luck = random_range(0, 100);
        if (luck < 50) {
            show_release(shipowner, 50);
            return BRIBE_RELEASED;
        }
        return BRIBE_FAILED;
    }
    // Ten and rejecting never release and cost nothing. Only a command outside the four, such as
    // the 0 a quit yields, has no effect.
    if (command == BRIBE_10 || command == BRIBE_REJECT) return BRIBE_FAILED;
    return BRIBE_NO_EFFECT;
}

// Suspected from now on: the contraband is gone and the kind turns negative.
void suspect(Ship* ship) {
    ship->smuggling_reward = 0;
    // Negating keeps the size of the kind, so a kind-2 ship becomes -2; suspicion_without_charter
    // only tests the sign.
    ship->smuggling_kind = static_cast<int8_t>(-ship->smuggling_kind);
}

// Clears both fields, which ends contraband and suspicion alike.
void clean(Ship* ship) {
    ship->smuggling_reward = 0;
    ship->smuggling_kind = 0;
}

}  // namespace

int32_t bribe_screen(const Ship* ship) {
    // The box and text lists end with a zero entry; each button hands back its bribe command.
    static const ScreenBox boxes[] = {{60, 60, 200, 180, 6}, {0, 0, 0, 0, 0}};
    const ScreenText texts[] = {{80, 70, T(TXT_HV_BRIBE_HOW_MUCH)}, {0, 0, nullptr}};
    const ScreenButton buttons[] = {{80, 90, 100, 13, T(TXT_HV_BRIBE_100), BRIBE_100},
                                    {80, 110, 100, 13, T(TXT_HV_BRIBE_50), BRIBE_50},
                                    {80, 130, 100, 13, T(TXT_HV_BRIBE_10), BRIBE_10},
                                    {80, 155, 100, 14, T(TXT_HV_BRIBE_REJECT), BRIBE_REJECT}};
    screen_layout_draw(buttons, boxes, texts);
    // Blocks until a button gives a command or a quit is pending; a quit is reported as 0, which
    // offer_bribe treats as no effect.
    do {
        input_poll();
    } while (g_command == 0 && g_quit == 0);
    int32_t command = g_quit != 0 ? 0 : g_command;
    // The buttons are dropped and the port view redrawn, so the caller's next message starts on a
    // clean screen.
    screen_buttons_clear();
    draw_port_view_and_info(ship);
    return command;
}

int32_t contraband_on_arrival(Shipowner* shipowner, Ship* ship, int32_t* result) {
    // Delivery needs a roll of 4 or more from random_range(0, 10). A reward of 70 then adds 70000
    // to the voyage result and 70 k$ to the cash and the shipping income.
    int32_t delivered = random_range(0, 10);
    if (delivered >= 4) {
        int32_t reward = ship->smuggling_reward;
        // The reward is in k$, the voyage's result in $; both wrap in 32 bits, whatever reward a
        // saved game holds.
        *result = wrap_add(*result, wrap_mul(reward, 1000));
        shipowner->cash = wrap_add(shipowner->cash, reward);
        shipowner->income_shipping = wrap_add(shipowner->income_shipping, reward);
        clean(ship);
        return DETENTION_NONE;
    }
    // A roll of 0 is the cruiser and 1 is customs; any other roll leads to the bribe question.
    int32_t caught = random_range(0, 3);
    if (caught == 0) {
        const char* lines[] = {T(TXT_HV_CRUISER_1), T(TXT_HV_CRUISER_2), T(TXT_HV_CRUISER_3),
                               T(TXT_HV_CRUISER_4), T(TXT_HV_CRUISER_5), nullptr};
        message_box(lines, 0);
        ship->smuggling_reward = 0;  // the kind stays: the next visit without a charter is fined
        return DETENTION_SHORT;
    }
    if (caught == 1) {
        // Customs costs 200 k$ from the cash, but the voyage result printed in the report is not
        // lowered, and the ship is not detained.
        charge(shipowner, 200);
        const char* lines[] = {T(TXT_HV_CUSTOMS_1), T(TXT_HV_CUSTOMS_2), T(TXT_HV_CUSTOMS_3), nullptr};
        message_box(lines, 0);
        clean(ship);
        return DETENTION_NONE;
    }
    // A refusal, like a failed bribe below, leaves the ship suspected, so its next visit without a
    // charter brings the question again.
    if (!ask_bribe()) {
        suspect(ship);
        return DETENTION_SHORT;
    }
    int32_t bribe = offer_bribe(shipowner, ship);
    if (bribe == BRIBE_RELEASED) {
        clean(ship);
        return DETENTION_NONE;
    }
    if (bribe == BRIBE_FAILED) {
        suspect(ship);
        return DETENTION_SHORT;
    }
    // With no effect the reward and the positive kind stay, so the next chartered arrival rolls
    // again.
    return DETENTION_NONE;
}

int32_t suspicion_without_charter(Shipowner* shipowner, Ship* ship) {
    // A positive kind without a charter is fined 100 k$ and cleared; the reward is left as it is.
    if (ship->smuggling_kind > 0) {
        const char* lines[] = {T(TXT_HV_RELEASED_1), T(TXT_HV_RELEASED_2), T(TXT_HV_RELEASED_FINE), nullptr};
        message_box(lines, 0);
        charge(shipowner, 100);
        ship->smuggling_kind = 0;
        return DETENTION_NONE;
    }
    if (ship->smuggling_kind == 0) return DETENTION_NONE;
    // For a suspected ship, refusing to bribe clears the mark but costs the long detention.
    if (!ask_bribe()) {
        clean(ship);
        return DETENTION_LONG;
    }
    int32_t bribe = offer_bribe(shipowner, ship);
    // With no effect the ship stays suspected, and the question returns at its next visit without
    // a charter.
    if (bribe == BRIBE_NO_EFFECT) return DETENTION_NONE;
    clean(ship);
    // A failed bribe clears the suspicion as well, but with the long detention.
    return bribe == BRIBE_RELEASED ? DETENTION_NONE : DETENTION_LONG;
}

void smuggling_offer(Ship* ship) {
    const PortInfo& port = g_port_table[ship->port];
    int32_t chance = random_range(0, 100);
    // An offer comes only from a port with a nonzero smuggling kind, and only when a roll from
    // random_range(0, 100) falls below the port's smuggling_percent.
    if (chance >= port.smuggling_percent || port.smuggling_kind == 0) return;

    const char* pst[] = {T(TXT_HV_PST_1), T(TXT_HV_PST_2), T(TXT_HV_PST_3), T(TXT_HV_PST_4), nullptr};
    bool interested = ask_yes_no(pst, T(TXT_HV_YES), T(TXT_HV_NO), 0) == 1;
    if (!interested) {
        int32_t insist = random_range(0, 100);
        // A first no is pressed once more on a roll of 50 or above; below 50 the offer is dropped.
        if (insist < 50) {
            const char* pity[] = {T(TXT_HV_PITY), T(TXT_HV_BLANK), nullptr};
            message_box(pity, 0);
            return;
        }
        const char* money[] = {T(TXT_HV_MONEY_1), T(TXT_HV_MONEY_2), nullptr};
        interested = ask_yes_no(money, T(TXT_HV_YES), T(TXT_HV_NO), 0) == 1;
    }
    if (!interested) return;

    int32_t kind = port.smuggling_kind;
    const char* suitcase[] = {T(TXT_HV_SUITCASE_1), T(TXT_HV_SUITCASE_2), T(TXT_HV_SUITCASE_3), nullptr};
    const char* chest[] = {T(TXT_HV_CHEST_1), T(TXT_HV_CHEST_2), T(TXT_HV_CHEST_3), nullptr};
    const char* arms[] = {T(TXT_HV_ARMS_1), T(TXT_HV_ARMS_2), nullptr};
    // Kind 1 offers the suitcase and 2 the chest; any other kind offers the arms.
    TextLines offer = kind == 1 ? suitcase : kind == 2 ? chest : arms;
    bool taken = ask_yes_no(offer, T(TXT_HV_DO_IT), T(TXT_HV_OH_NO), 0) == 1;
    bool doubled = false;
    // Turning the goods down brings a doubled offer on a roll below 90; taking the first offer
    // never does.
    int32_t raise = random_range(0, 100);
    if (raise < 90 && !taken) {
        const char* more[] = {T(TXT_HV_DOUBLED_1), T(TXT_HV_DOUBLED_2), nullptr};
        doubled = ask_yes_no(more, T(TXT_HV_OK_YES), T(TXT_HV_NO), 0) == 1;
    }
    if (!taken && !doubled) return;

    // Rewards are in k$: 20, 70, or 500 for any other kind, which is stored as 3. For example, a
    // doubled chest sets the reward to 140 and the kind to 2.
    int32_t reward = kind == 1 ? 20 : kind == 2 ? 70 : 500;
    int32_t k = kind == 1 ? 1 : kind == 2 ? 2 : 3;
    ship->smuggling_reward = doubled ? 2 * reward : reward;
    ship->smuggling_kind = static_cast<int8_t>(k);
}
