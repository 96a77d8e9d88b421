/*
 * Runs one ship's stay in harbour from run_harbour_visit. A chartered arrival is settled first
 * (freight, late fine, contraband); an unchartered ship with a smuggling mark faces the officials
 * instead. Either path may detain the ship, which shows the detention screen and sets its lay-up
 * days. Otherwise the harbour menu loops over repair, bunkering, chartering, lay-up and departure
 * until command 1 or a quit. The ArrivalReport is started on arrival, filled by settle_charter,
 * refreshed, and restarted on each menu redraw; the visit rolls go to the bunker and charter
 * dialogs.
 */
#include "business/harbour_visit.h"

#include <cstdio>

#include "business/charter_market.h"
#include "business/contraband.h"
#include "business/harbour_report.h"
#include "business/harbour_services.h"
#include "business/visit_rolls.h"
#include "engine/draw.h"
#include "engine/intmath.h"
#include "lang/lang.h"
#include "ui/input_poll.h"
#include "ui/requester.h"
#include "ui/screen_layout.h"
#include "views/world_map.h"
#include "world/cargoes.h"
#include "world/ports.h"
#include "world/records.h"
#include "world/routes.h"
#include "world/ship_types.h"

namespace {

const char* T(TextId id) { return lang_text(id); }

// The from, with and result lines of a chartered voyage, and its money.
void settle_charter(Shipowner* shipowner, Ship* ship, ArrivalReport* report, int32_t* detention) {
    const Route& route = g_route_table[ship->route];
    // The ship lies at one end of its route, so the other end is the port it came from.
    int32_t from = ship->port == route.port_b ? route.port_a : route.port_b;
    std::snprintf(report->from, sizeof report->from, T(TXT_HV_FROM), port_name(from));
    // No cargo at all is reported the same way as ballast.
    if (ship->cargo == 0 || ship->cargo == CARGO_BALLAST) {
        std::snprintf(report->with, sizeof report->with, "%s", T(TXT_HV_WITH_BALLAST));
    } else {
        std::snprintf(report->with, sizeof report->with, T(TXT_HV_WITH), cargo_name(ship->cargo));
    }
    // The result is in dollars. It may be lowered by a late fine and changed by contraband before
    // it is printed; contraband is examined only when a reward is aboard.
    int32_t result = settle_freight(shipowner, ship);
    if (ship->smuggling_reward != 0) *detention = contraband_on_arrival(shipowner, ship, &result);
    std::snprintf(report->result, sizeof report->result, T(TXT_HV_RESULT), static_cast<long>(result));
    // Clearing the route ends the charter, so depart refuses to sail until a new one is taken.
    ship->route = 0;
}

// The report stays up until the invisible OK zone over the menu is pressed.
void detention_screen(Ship* ship, int32_t detention, const ArrivalReport& report) {
    // Short detention lays the ship up for 10 days; any other detention lays it up for 40.
    ship->layup_days = detention == DETENTION_SHORT ? 10 : 40;
    draw_arrival_report(&report);
    // One unlabelled zone with command 1 covers the menu area; the filled rectangle and the OK
    // text are drawn over it by hand.
    static const ScreenButton zone[] = {{40, 133, 71, 57, nullptr, 1}};
    screen_layout_draw(zone, nullptr, nullptr);
    set_draw_color(1);
    fill_rect(40, 133, 110, 190);
    const char* ok[] = {T(TXT_HV_DETENTION_OK), nullptr};
    draw_text_lines(40, 157, 0, ok, nullptr);
    // Only that zone's command 1 or a quit ends the screen.
    do {
        input_poll();
    } while (g_command != 1 && g_quit == 0);
    screen_buttons_clear();
    // The route is cleared here too, so a detained ship also leaves without a charter.
    ship->route = 0;
}

// Five unlabelled zones stacked 12 rows apart over the menu picture, each giving one harbour
// command.
const ScreenButton kMenuZones[] = {
    {40, 133, 71, 11, nullptr, HARBOUR_REPAIR}, {40, 145, 71, 11, nullptr, HARBOUR_BUNKER},
    {40, 157, 71, 11, nullptr, HARBOUR_CHARTER}, {40, 169, 71, 11, nullptr, HARBOUR_LAY_UP},
    {40, 181, 71, 10, nullptr, HARBOUR_DEPART},
};

// The digit keys 1..4 stand for the four upper zones.
int32_t menu_command(int32_t command) {
    switch (command) {
        case 100: return HARBOUR_REPAIR;
        case 101: return HARBOUR_BUNKER;
        case 102: return HARBOUR_CHARTER;
        case 103: return HARBOUR_LAY_UP;
        default: return command;
    }
}

void depart(Ship* ship) {
    // Without a charter the ship cannot leave, and 999 keeps the menu loop running and makes it
    // redraw.
    if (ship->route == 0) {
        const char* lines[] = {T(TXT_HV_NO_CHARTER_1), T(TXT_HV_NO_CHARTER_2), T(TXT_HV_NO_CHARTER_3), nullptr};
        message_box(lines, 0);
        g_command = 999;
        return;
    }
    // Leaving from port_b runs the route backwards (-1); leaving from any other port runs it
    // forwards (1).
    ship->direction = static_cast<int16_t>(ship->port == g_route_table[ship->route].port_b ? -1 : 1);
    ship->loading_days = g_ship_type_table[ship->ship_type].handling_days;
    // The smuggling offer comes only at departure, after the loading time is set; command 1 then
    // ends the menu loop.
    smuggling_offer(ship);
    g_command = 1;
}

void harbour_menu(int32_t player, Shipowner* shipowner, Ship* ship, const int32_t* rolls, ArrivalReport* report) {
    // These are passed by pointer, so charter_offer_dialog can keep them between its calls in this
    // visit.
    int32_t route_row = 0;
    int32_t cargo_row = 0;
    draw_arrival_report(report);
    screen_layout_draw(kMenuZones, nullptr, nullptr);
    do {
        input_poll();
        // Any command drops the zones; the redraw below registers them again.
        if (g_command != 0) screen_buttons_clear();
        g_command = menu_command(g_command);
        switch (g_command) {
            case HARBOUR_REPAIR:
                repair_ship_dialog(player, shipowner, ship);
                clear_screen();
                show_port_picture(ship);
                break;
            case HARBOUR_BUNKER:
                bunker_fuel_dialog(player, shipowner, ship, rolls);
                clear_screen();
                show_port_picture(ship);
                // 999 forces the redraw after dialogs that leave their own picture on screen.
                g_command = 999;
                break;
            case HARBOUR_CHARTER:
                charter_offer_dialog(player, shipowner, ship, rolls, &route_row, &cargo_row);
                g_command = 999;
                break;
            case HARBOUR_LAY_UP:
                lay_up_dialog(player, shipowner, ship);
                // lay_up_dialog may set 1 to end the visit; then the harbour picture is not
                // redrawn.
                if (g_command != 1) {
                    clear_screen();
                    show_port_picture(ship);
                }
                break;
            case HARBOUR_DEPART: depart(ship); break;
            default: break;
        }
        // Any command above 1 redraws the port view, restarts and redraws the report, and
        // registers the zones again for the next command.
        if (g_command > 1) {
            // The voyage's lines are shown only until the first command.
            clear_screen();
            draw_port_view_and_info(ship);
            arrival_report_start(shipowner, ship, report);
            draw_arrival_report(report);
            screen_layout_draw(kMenuZones, nullptr, nullptr);
        }
    } while (g_command != 1 && g_quit == 0);
    screen_buttons_clear();
}

}  // namespace

int32_t settle_freight(Shipowner* shipowner, Ship* ship) {
    // Freight is in dollars and cash in k$. The cash takes freight / 1000 truncated (123456 adds
    // 123), while the result keeps the full 123456.
    int32_t freight = ship->freight;
    ship->freight = 0;
    shipowner->cash = wrap_add(shipowner->cash, freight / 1000);
    shipowner->income_shipping = wrap_add(shipowner->income_shipping, freight / 1000);
    int32_t result = freight;
    // A fine applies only when the charter ran over its allowed days and a penalty is set. For
    // example, 12 days against 10 allowed at 5000 a day gives a fine of 10000: the result drops by
    // 10000 and the cash by 10.
    if (ship->charter_days > ship->allowed_days && ship->penalty_per_day >= 1) {
        // The days late, the fine and the result wrap in 32 bits like the rest of the game's money:
        // a saved game may hold any number of days and any penalty.
        int32_t late = wrap_sub(ship->charter_days, ship->allowed_days);
        int32_t fine = wrap_mul(ship->penalty_per_day, late);
        result = wrap_sub(result, fine);
        char amount[24];
        std::snprintf(amount, sizeof amount, T(TXT_HV_FINE_2), static_cast<long>(fine));
        const char* lines[] = {T(TXT_HV_FINE_1), amount, T(TXT_HV_FINE_3), T(TXT_HV_FINE_4), nullptr};
        message_box(lines, 0);
        // Zeroing the penalty stops a later settlement of this charter from fining again.
        ship->penalty_per_day = 0;
        shipowner->cash = wrap_sub(shipowner->cash, fine / 1000);
        shipowner->expenses_general = wrap_add(shipowner->expenses_general, fine / 1000);
    }
    return result;
}

void run_harbour_visit(int32_t player, Shipowner* shipowner, Ship* ship) {
    ArrivalReport report{};
    // The report is started before anything is drawn, so settle_charter and the refresh below can
    // fill it.
    arrival_report_start(shipowner, ship, &report);
    show_map_with_ship_and_leave(player, shipowner, ship);
    show_port_picture(ship);
    draw_port_view_and_info(ship);
    int32_t rolls[VISIT_ROLLS];
    draw_visit_rolls(rolls);

    int32_t detention = DETENTION_NONE;
    // A charter comes first: a marked ship that arrives chartered is examined only through its
    // reward in settle_charter.
    if (ship->route != 0) {
        settle_charter(shipowner, ship, &report, &detention);
    } else if (ship->smuggling_kind != 0) {
        detention = suspicion_without_charter(shipowner, ship);
    }
    // The refresh runs after settlement, so the report shows the money as already changed.
    arrival_report_refresh(shipowner, ship, &report);

    if (detention != DETENTION_NONE) {
        detention_screen(ship, detention, report);
    } else {
        harbour_menu(player, shipowner, ship, rolls, &report);
    }
    // On every path the ship ends the visit at rest, with its voyage distance and flags reset.
    ship->speed = 0;
    ship->sailed_nm = 0;
    ship->voyage_flags = 0;
}
