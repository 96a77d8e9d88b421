// Buying a ship: the price at the ship price index, the payment for deposit and extra, the refusal
// with its fee when the cash is short, the status gain, the mortgage terms, and the new ship record
// appended to the list, with the fuel drawn for a used model.
#include "business/ship_purchase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/random.h"
#include "tests/business/broker_fixture.h"
#include "tests/harness/case_name.h"
#include "world/ports.h"
#include "world/records.h"
#include "world/ship_types.h"

namespace {

// One row of the price cases: the model and ship price index going in, the extra percent paid on
// top of the deposit, and the price and payment the broker must give.
struct PriceCase {
    const char* what;
    int32_t model;
    int32_t index;
    int32_t extra;
    int32_t price;
    int32_t paid;
};

class BrokerPrice : public testing::TestWithParam<PriceCase> {};

// The index is a global; it goes back to 1000, the par value, for the tests that follow.
TEST_P(BrokerPrice, IsThePriceAtTheIndexAndThePaymentOfItsShare) {
    const PriceCase& c = GetParam();
    g_ship_price_index = c.index;
    EXPECT_EQ(broker_price(c.model), c.price);
    EXPECT_EQ(purchase_payment(c.model, c.extra), c.paid);
    g_ship_price_index = 1000;
}

// The price is the par price scaled by index / 1000: model 5's 4000 at 999 gives 3996, of which
// half, 1998, is due. Model 1 owes 40 percent, and extra 60 makes it 100. Models 0 and 8 lie
// outside 1 to 7 and price and pay 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokerPrice,
    testing::Values(PriceCase{"model 1 at par, 40 percent down", 1, 1000, 0, 60000, 24000},
                    PriceCase{"model 1 with 60 extra pays it all", 1, 1000, 60, 60000, 60000},
                    PriceCase{"model 3 at 1037 truncates once after the product", 3, 1037, 0, 12444, 4977},
                    PriceCase{"model 5 at 999, half down", 5, 999, 0, 3996, 1998},
                    PriceCase{"model 7 at 1, all down", 7, 1, 0, 1, 1},
                    PriceCase{"model 6 at 1333", 6, 1333, 0, 2666, 2666},
                    PriceCase{"no model has no price", 0, 1000, 0, 0, 0},
                    PriceCase{"past the last model neither", 8, 1000, 0, 0, 0}),
    CaseName());

// Cash and status before the purchase, the result code, the books after it and the mortgage terms
// of the ship bought. The terms are 0 for a refusal, where no ship exists.
struct PurchaseCase {
    const char* what;
    int32_t model;
    int32_t extra;
    int32_t cash;
    int32_t status;
    int32_t result;
    int32_t cash_after;
    int32_t expenses_after;
    int32_t status_after;
    int32_t mortgage;
    int32_t rate;
    int32_t period;
};

class Purchase : public BrokerTest, public testing::WithParamInterface<PurchaseCase> {};

TEST_P(Purchase, BooksThePaymentAndSetsTheMortgageTerms) {
    const PurchaseCase& c = GetParam();
    Shipowner& owner = g_shipowners[0];
    owner.cash = c.cash;
    owner.status = c.status;
    // A nonzero start shows the payment added to general expenses and a refusal leaving them
    // alone.
    owner.expenses_general = 10;
    Ship* ship = nullptr;
    // Worked case: model 4 at par costs 5000 with half down, so 4100 cash leaves 1600. Expenses
    // become 10 + 2500, and the other 2500 becomes a mortgage at 2 percent over 90 days.
    EXPECT_EQ(purchase_ship(0, c.model, "Jade", c.extra, &ship), c.result);
    // A refusal takes its 200 fee from cash only: 1799 becomes 1599 while expenses stay 10. A
    // first ship at status -1 jumps to a model-dependent status, 4 for model 1 and 1 for models 4
    // and 7. Model 1's gain of 3 on INT32_MAX wraps to INT32_MIN + 2.
    EXPECT_EQ(owner.cash, c.cash_after);
    EXPECT_EQ(owner.expenses_general, c.expenses_after);
    EXPECT_EQ(owner.status, c.status_after);
    // Only cash, general expenses and status may move; sales income, shipping income and interest
    // stay 0.
    EXPECT_EQ(owner.income_sales, 0);
    EXPECT_EQ(owner.income_shipping, 0);
    EXPECT_EQ(owner.expenses_interest, 0);
    // A refused purchase or an unknown model returns no ship and leaves none on the owner's list.
    if (c.result != PURCHASE_BOUGHT) {
        EXPECT_EQ(ship, nullptr);
        EXPECT_EQ(owner.ships, nullptr);
        return;
    }
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(owner.ships, ship);
    EXPECT_EQ(ship->mortgage, c.mortgage);
    EXPECT_EQ(ship->mortgage_rate, c.rate);
    EXPECT_EQ(ship->mortgage_period, c.period);
    EXPECT_EQ(ship->mortgage_days, 0);
}

// Prices at par: model 1 60000, 3 12000, 4 5000, 6 2000, 7 1000.
INSTANTIATE_TEST_SUITE_P(Cases, Purchase,
                         testing::Values(PurchaseCase{"first model 4 turns status -1 into 1", 4, 0, 4100, -1,
                                                      PURCHASE_BOUGHT, 1600, 2510, 1, 2500, 2, 90},
                                         PurchaseCase{"first model 7 turns status -1 into 1", 7, 0, 4100, -1,
                                                      PURCHASE_BOUGHT, 3100, 1010, 1, 0, 2, 90},
                                         PurchaseCase{"first model 1 turns status -1 into 4", 1, 0, 30000, -1,
                                                      PURCHASE_BOUGHT, 6000, 24010, 4, 36000, 2, 90},
                                         PurchaseCase{"model 2 adds 2 to a status", 2, 0, 30000, 5,
                                                      PURCHASE_BOUGHT, 16000, 14010, 7, 21000, 2, 90},
                                         PurchaseCase{"model 3 adds 1", 3, 0, 30000, 0, PURCHASE_BOUGHT,
                                                      25200, 4810, 1, 7200, 2, 90},
                                         PurchaseCase{"extra 0 on model 6 leaves no mortgage at 2 percent", 6,
                                                      0, 4100, 3, PURCHASE_BOUGHT, 2100, 2010, 3, 0, 2, 90},
                                         PurchaseCase{"extra 60 on model 1 pays it all", 1, 60, 60000, 3,
                                                      PURCHASE_BOUGHT, 0, 60010, 6, 0, 2, 90},
                                         PurchaseCase{"cash of payment - 200 buys and leaves -200", 6, 0,
                                                      1800, 2, PURCHASE_BOUGHT, -200, 2010, 2, 0, 2, 90},
                                         PurchaseCase{"one k$ less is refused and costs 200", 6, 0, 1799, 2,
                                                      PURCHASE_TOO_POOR, 1599, 10, 2, 0, 0, 0},
                                         PurchaseCase{"a refusal keeps status -1", 1, 0, 0, -1,
                                                      PURCHASE_TOO_POOR, -200, 10, -1, 0, 0, 0},
                                         PurchaseCase{"no model changes nothing", 0, 0, 4100, -1,
                                                      PURCHASE_NO_MODEL, 4100, 10, -1, 0, 0, 0},
                                         PurchaseCase{"the highest status wraps", 1, 0, 30000, INT32_MAX,
                                                      PURCHASE_BOUGHT, 6000, 24010, INT32_MIN + 2, 36000, 2, 90}),
                         CaseName());

// Index, model and extra going in; the mortgage left over and the rate and period it must get.
struct SmallMortgageCase {
    const char* what;
    int32_t index;
    int32_t model;
    int32_t extra;
    int32_t mortgage;
    int32_t rate;
    int32_t period;
};

class SmallMortgage : public BrokerTest, public testing::WithParamInterface<SmallMortgageCase> {};

// The cases expect a mortgage of 1 to 49 to get 9 percent over 365 days, and one of 50 or more, or
// none, to get 2 percent over 90. Model 4 at index 990 costs 4950, and 99 percent of it truncates
// to 4900, leaving 50. At 980 it costs 4900, 4851 is paid and 49 remains.
TEST_P(SmallMortgage, BelowFiftyItPaysNinePercentAYear) {
    const SmallMortgageCase& c = GetParam();
    g_ship_price_index = c.index;
    // Enough cash for every case, so none is refused.
    g_shipowners[0].cash = 100000;
    Ship* ship = nullptr;
    ASSERT_EQ(purchase_ship(0, c.model, "Jade", c.extra, &ship), PURCHASE_BOUGHT);
    EXPECT_EQ(ship->mortgage, c.mortgage);
    EXPECT_EQ(ship->mortgage_rate, c.rate);
    EXPECT_EQ(ship->mortgage_period, c.period);
}

// Model 5 at par costs 4000: each percent not paid is 40 k$; model 7 at index 100 costs 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmallMortgage,
    testing::Values(SmallMortgageCase{"one percent of model 5 is 40", 1000, 5, 49, 40, 9, 365},
                    SmallMortgageCase{"two percent of model 5 is 80", 1000, 5, 48, 80, 2, 90},
                    SmallMortgageCase{"model 4 at index 990: the payment truncates, 50 left", 990, 4, 49, 50,
                                      2, 90},
                    SmallMortgageCase{"model 4 at index 980: a mortgage of 49", 980, 4, 49, 49, 9, 365},
                    SmallMortgageCase{"model 1 at index 1: a mortgage of 1", 1, 1, 59, 1, 9, 365},
                    SmallMortgageCase{"no mortgage stays at 2 percent", 1000, 5, 50, 0, 2, 90}),
    CaseName());

// The buyer's home port decides where the ship starts: at that port's coordinates with road_days
// 2. It has no harbour map, berth, route, cargo or voyage state, and its bunker and daily costs
// come from the type table.
TEST_F(BrokerTest, ANewShipIsFittedOutInTheRoadOfTheHomePort) {
    Ship* ship = nullptr;
    g_shipowners[0].home_port = 3;
    g_shipowners[0].cash = 20000;
    ASSERT_EQ(purchase_ship(0, 2, "Nordlicht", 0, &ship), PURCHASE_BOUGHT);
    const ShipType& type = g_ship_type_table[2];
    EXPECT_EQ(ship->next, nullptr);
    EXPECT_EQ(ship->ship_type, 2);
    EXPECT_STREQ(ship->name, "Nordlicht");
    EXPECT_EQ(ship->condition, 10000);
    EXPECT_EQ(ship->fuel, type.bunker_t) << "a new ship comes with full bunkers";
    EXPECT_EQ(ship->port, 3);
    EXPECT_EQ(ship->lon, g_port_table[3].lon);
    EXPECT_EQ(ship->lat, g_port_table[3].lat);
    EXPECT_EQ(ship->road_days, 2);
    EXPECT_EQ(ship->costs_per_day, type.costs_per_day);
    EXPECT_EQ(ship->harbour_map, -1);
    EXPECT_EQ(ship->route, 0);
    EXPECT_EQ(ship->cargo, 0);
    EXPECT_EQ(ship->berth, 0);
    EXPECT_EQ(ship->freight, 0);
    EXPECT_EQ(ship->allowed_days, 0);
    EXPECT_EQ(ship->direction, 0);
    EXPECT_EQ(ship->speed, 0);
    EXPECT_EQ(ship->voyage_flags, 0);
    EXPECT_EQ(ship->smuggling_kind, 0);
    EXPECT_EQ(ship->layup_days, 0);
    EXPECT_EQ(ship->loading_days, 0);
}

struct GroupCase {
    const char* what;
    int32_t model;
    int32_t condition;
    bool full_bunker;
};

class ModelGroup : public BrokerTest, public testing::WithParamInterface<GroupCase> {};

// Models 1 to 3 come new, with condition 10000, a full bunker and no draw. Models 4 and 5 come at
// 8010 and models 6 and 7 at 6010, each with its fuel from one draw of random_range(100, bunker).
TEST_P(ModelGroup, GivesTheConditionAndTheFuelOfTheGroup) {
    const GroupCase& c = GetParam();
    g_shipowners[0].cash = 100000;
    g_random_seed = 4711;
    g_random_counter = 3;
    g_random_value = 0;
    // The same generator state again, to see what the one draw of a used ship must give.
    uint16_t seed = g_random_seed, counter = g_random_counter, value = g_random_value;
    int32_t expected_fuel = random_range(100, g_ship_type_table[c.model].bunker_t);
    uint16_t seed_after = g_random_seed;
    // Rewound so purchase_ship starts from the state the expected fuel was drawn from.
    g_random_seed = seed;
    g_random_counter = counter;
    g_random_value = value;

    Ship* ship = nullptr;
    ASSERT_EQ(purchase_ship(0, c.model, "Elbe", 0, &ship), PURCHASE_BOUGHT);
    EXPECT_EQ(ship->condition, c.condition);
    if (c.full_bunker) {
        EXPECT_EQ(ship->fuel, g_ship_type_table[c.model].bunker_t);
        // Only the seed is compared: it must match the state before the draw for new models and
        // the state after it for used ones.
        EXPECT_EQ(g_random_seed, seed) << "a new ship draws nothing";
    } else {
        EXPECT_EQ(ship->fuel, expected_fuel);
        EXPECT_EQ(g_random_seed, seed_after) << "exactly one draw";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModelGroup,
    testing::Values(GroupCase{"model 1", 1, 10000, true}, GroupCase{"model 2", 2, 10000, true},
                    GroupCase{"model 3", 3, 10000, true}, GroupCase{"model 4", 4, 8010, false},
                    GroupCase{"model 5", 5, 8010, false}, GroupCase{"model 6", 6, 6010, false},
                    GroupCase{"model 7", 7, 6010, false}),
    CaseName());

TEST_F(BrokerTest, TheFuelDrawOfAUsedShipIsPinnedByTheSeed) {
    // seed 4711, counter 3: the next draw is 26701 of 65536.
    const struct {
        int32_t model;
        int32_t fuel;
    } cases[] = {{4, 1485}, {5, 1281}, {7, 1078}};
    g_shipowners[0].cash = 100000;
    for (const auto& c : cases) {
        // Seed and counter are set again for each model, and the counter must step from 3 to 4:
        // one draw per purchase.
        g_random_seed = 4711;
        g_random_counter = 3;
        Ship* ship = nullptr;
        ASSERT_EQ(purchase_ship(0, c.model, "Elbe", 0, &ship), PURCHASE_BOUGHT);
        EXPECT_EQ(ship->fuel, c.fuel) << "model " << c.model;
        EXPECT_EQ(g_random_counter, 4) << "one draw";
    }
}

TEST_F(BrokerTest, UsedShipsGetFuelBetweenOneHundredAndAFullBunker) {
    g_shipowners[0].cash = 1000000;
    // Lowest starts far above any bunker, so the first fuel replaces it.
    int32_t lowest = 1 << 30;
    int32_t highest = 0;
    for (int32_t i = 0; i < 200; ++i) {
        Ship* ship = nullptr;
        ASSERT_EQ(purchase_ship(0, 7, "Tub", 0, &ship), PURCHASE_BOUGHT);
        lowest = std::min(lowest, ship->fuel);
        highest = std::max(highest, ship->fuel);
    }
    // All fuel lies within 100..bunker, and the spread must reach below 400 and above 2200, so 200
    // draws that cluster near one value fail.
    EXPECT_GE(lowest, 100);
    EXPECT_LE(highest, g_ship_type_table[7].bunker_t);
    EXPECT_LT(lowest, 400);
    EXPECT_GT(highest, 2200);
}

// Each purchase goes to the tail: the head stays the first ship, and the next links follow
// purchase order.
TEST_F(BrokerTest, AShipIsAppendedAtTheEndOfTheList) {
    g_shipowners[0].cash = 100000;
    Ship* first = nullptr;
    Ship* second = nullptr;
    Ship* third = nullptr;
    ASSERT_EQ(purchase_ship(0, 6, "One", 0, &first), PURCHASE_BOUGHT);
    EXPECT_EQ(g_shipowners[0].ships, first) << "the first ship heads the list";
    ASSERT_EQ(purchase_ship(0, 7, "Two", 0, &second), PURCHASE_BOUGHT);
    ASSERT_EQ(purchase_ship(0, 5, "Three", 0, &third), PURCHASE_BOUGHT);
    EXPECT_EQ(g_shipowners[0].ships, first);
    EXPECT_EQ(first->next, second);
    EXPECT_EQ(second->next, third);
    EXPECT_EQ(third->next, nullptr);
}

// Model 1 is refused its record. Cash and general expenses come back as before, yet the first-ship
// status gain from -1 to 4 stays, and the old ship remains the only one.
TEST_F(BrokerTest, WithoutRoomForTheRecordThePaymentIsUndoneButTheStatusGainStays) {
    Shipowner& owner = g_shipowners[0];
    owner.cash = 50000;
    owner.status = -1;
    Ship* kept = add_ship(6, "Old", 6010, 0);
    // Allocation is made to fail and is switched back with -1 right after the purchase, before any
    // check.
    ship_alloc_fail_after(0);
    Ship* ship = nullptr;
    EXPECT_EQ(purchase_ship(0, 1, "Super", 0, &ship), PURCHASE_NO_ROOM);
    ship_alloc_fail_after(-1);
    EXPECT_EQ(ship, nullptr);
    EXPECT_EQ(owner.cash, 50000);
    EXPECT_EQ(owner.expenses_general, 0);
    EXPECT_EQ(owner.status, 4);
    EXPECT_EQ(owner.ships, kept);
    EXPECT_EQ(kept->next, nullptr);
}

// The test expects all ten characters back, so the name field holds at least ten plus its
// terminator.
TEST_F(BrokerTest, ATenCharacterNameIsKeptWhole) {
    Ship* ship = nullptr;
    ASSERT_EQ(purchase_ship(0, 7, "Abcdefghij", 0, &ship), PURCHASE_BOUGHT);
    EXPECT_STREQ(ship->name, "Abcdefghij");
}

}  // namespace
