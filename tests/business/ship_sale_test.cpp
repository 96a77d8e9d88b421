// Selling a ship to the broker: the offer at the ship price index, the demand lines by index band,
// and what the sale books, takes off the status and leaves of the list.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "business/sellers_market.h"
#include "lang/lang.h"
#include "tests/business/broker_fixture.h"
#include "tests/harness/case_name.h"
#include "world/records.h"

namespace {

// One offer case: the ship's model and condition, the ship price index set before the ship is
// made, and the offer expected; `what` names the case.
struct OfferCase {
    const char* what;
    int32_t model;
    int32_t condition;
    int32_t index;
    int32_t offer;
};

class SaleOffer : public BrokerTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(SaleOffer, IsEightyPercentOfThePriceByConditionAndIndex) {
    const OfferCase& c = GetParam();
    g_ship_price_index = c.index;
    // The last argument is the mortgage, as in the sale cases below; it is zero here, so only
    // model, condition and index shape the offer.
    Ship* ship = add_ship(c.model, "Jade", c.condition, 0);
    EXPECT_EQ(ship_sale_offer(ship), c.offer);
}

// Each of the three steps truncates on its own.
INSTANTIATE_TEST_SUITE_P(Cases, SaleOffer,
                         testing::Values(OfferCase{"model 1 new at par", 1, 10000, 1000, 48000},
                                         OfferCase{"model 5 as bought at par", 5, 8010, 1000, 2563},
                                         OfferCase{"model 7 worn at 899", 7, 4321, 899, 310},
                                         OfferCase{"model 3 at 1101", 3, 9999, 1101, 10567},
                                         OfferCase{"model 6 at zero condition", 6, 0, 1000, 0},
                                         // 60000 x (2^31 - 1) wraps to -60000 in 32 bits.
                                         OfferCase{"model 1 at the highest index", 1, 10000, INT32_MAX, -48}),
                         CaseName());

// The three text ids expected from sale_demand_lines for one price index, compared through
// lang_text so the case does not depend on the language loaded.
struct DemandCase {
    const char* what;
    int32_t index;
    TextId first;
    TextId second;
    TextId third;
};

// No broker fixture: the demand lines depend only on the index passed in, not on any ship or
// shipowner.
class SaleDemand : public testing::TestWithParam<DemandCase> {};

TEST_P(SaleDemand, LinesFollowThePriceIndexBand) {
    const DemandCase& c = GetParam();
    // Nulled so that a line the call leaves unset fails EXPECT_STREQ instead of reading garbage.
    const char* lines[3] = {};
    sale_demand_lines(c.index, lines);
    EXPECT_STREQ(lines[0], lang_text(c.first));
    EXPECT_STREQ(lines[1], lang_text(c.second));
    EXPECT_STREQ(lines[2], lang_text(c.third));
}

// The bands meet at 900 and 1100, both counted as exact; the exact and high bands share the same
// lucky first line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaleDemand,
    testing::Values(DemandCase{"899 is low", 899, TXT_SELL_LOW_1, TXT_SELL_LOW_2, TXT_SELL_LOW_3},
                    DemandCase{"900 is exact", 900, TXT_SELL_LUCKY, TXT_SELL_EXACT_2, TXT_SELL_EXACT_3},
                    DemandCase{"1100 is exact", 1100, TXT_SELL_LUCKY, TXT_SELL_EXACT_2, TXT_SELL_EXACT_3},
                    DemandCase{"1101 is high", 1101, TXT_SELL_LUCKY, TXT_SELL_HIGH_2, TXT_SELL_HIGH_3}),
    CaseName());

// At 1000 only the second and third lines are checked, since the first is the lucky line already
// checked at 1101.
TEST(SaleDemandTexts, AreTheBrokersWords) {
    const char* lines[3] = {};
    sale_demand_lines(1101, lines);
    EXPECT_STREQ(lines[0], "You are lucky,");
    EXPECT_STREQ(lines[1], "there's a high demand for");
    EXPECT_STREQ(lines[2], "pre-owned ships.");
    sale_demand_lines(899, lines);
    EXPECT_STREQ(lines[0], "You are out of luck,");
    EXPECT_STREQ(lines[1], "the demand for ships is");
    EXPECT_STREQ(lines[2], "extremely low.");
    sale_demand_lines(1000, lines);
    EXPECT_STREQ(lines[1], "your ship is exactly");
    EXPECT_STREQ(lines[2], "what I'm looking for.");
}

// One sale: the model and mortgage of the ship sold, the owner's status before, and the cash,
// sales income, status and remaining names expected afterwards.
struct SaleCase {
    const char* what;
    int32_t model;
    int32_t mortgage;
    int32_t status;
    int32_t sold;  // index of the ship sold of three
    int32_t cash_after;
    int32_t income_after;
    int32_t status_after;
    // Names of the two ships left, in list order.
    const char* left[2];
};

class Sale : public BrokerTest, public testing::WithParamInterface<SaleCase> {};

// Cash 1000 and sales income 5 make the booked amount show as a difference: model 7 with a
// mortgage of 300 books 800 - 300, giving cash 1500 and income 505.
TEST_P(Sale, BooksTheOfferLessTheMortgageAndRemovesTheShip) {
    const SaleCase& c = GetParam();
    Shipowner& owner = g_shipowners[0];
    owner.cash = 1000;
    owner.income_sales = 5;
    owner.status = c.status;
    const char* names[3] = {"A", "B", "C"};
    Ship* ships[3];
    for (int32_t i = 0; i < 3; ++i)
        ships[i] = add_ship(i == c.sold ? c.model : 6, names[i], 10000, i == c.sold ? c.mortgage : 0);
    // Counted after all three ships are added, so a freed record shows as exactly one fewer block.
    int32_t in_use = ship_blocks_in_use();
    // sell_ship unlinks through the ship before the one sold, or null for the head. This relies on
    // add_ship appending A, B, C in order.
    Ship* previous = c.sold == 0 ? nullptr : ships[c.sold - 1];
    sell_ship(0, previous, ships[c.sold], ship_sale_offer(ships[c.sold]));
    EXPECT_EQ(owner.cash, c.cash_after);
    EXPECT_EQ(owner.income_sales, c.income_after);
    // A mortgage is taken out of the offer, not booked as a general expense. With a mortgage equal
    // to the offer, cash stays at 1000.
    EXPECT_EQ(owner.expenses_general, 0);
    // Status drops by the model's points and is held at 0. Model 1 takes 3 (9 to 6, 2 to 0), and
    // model 3 takes 1 (4 to 3).
    EXPECT_EQ(owner.status, c.status_after);
    EXPECT_EQ(ship_blocks_in_use(), in_use - 1) << "the record is freed";
    ASSERT_EQ(ship_count(&owner), 2);
    EXPECT_STREQ(owner.ships->name, c.left[0]);
    EXPECT_STREQ(owner.ships->next->name, c.left[1]);
}

// Offers at par and full condition: model 1 48000, 3 9600, 4 4000, 7 800.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sale,
    testing::Values(
        SaleCase{"model 1 from status 2 leaves 0", 1, 0, 2, 1, 49000, 48005, 0, {"A", "C"}},
        SaleCase{"model 1 from status 9 leaves 6", 1, 0, 9, 2, 49000, 48005, 6, {"A", "B"}},
        SaleCase{"the list head: the second ship heads the list", 3, 0, 4, 0, 10600, 9605, 3, {"B", "C"}},
        SaleCase{"a mortgage equal to the offer books nothing", 4, 4000, 1, 1, 1000, 5, 1, {"A", "C"}},
        SaleCase{"a mortgage is paid off out of the offer", 7, 300, 0, 2, 1500, 505, 0, {"A", "B"}},
        // Numbers from a game file wrap in 32 bits.
        SaleCase{"the lowest mortgage", 7, INT32_MIN, 0, 2, -2147481848, -2147482843, 0, {"A", "B"}},
        SaleCase{"model 1 from the lowest status stops at 0", 1, 0, INT32_MIN, 1, 49000, 48005, 0, {"A", "C"}},
        SaleCase{"model 1 from just above the lowest status stops at 0", 1, 0, INT32_MIN + 2, 1, 49000, 48005, 0,
                 {"A", "C"}},
        SaleCase{"model 1 from the highest status", 1, 0, INT32_MAX, 1, 49000, 48005, INT32_MAX - 3, {"A", "C"}}),
    CaseName());

// With no ship before it, the only ship is the list head, so removing it leaves a null list.
// Selling model 2 from status 1 lands on the 0 floor.
TEST_F(BrokerTest, SellingTheLastShipEmptiesTheList) {
    Ship* ship = add_ship(2, "Solo", 10000, 0);
    g_shipowners[0].status = 1;
    sell_ship(0, nullptr, ship, ship_sale_offer(ship));
    EXPECT_EQ(g_shipowners[0].ships, nullptr);
    EXPECT_EQ(g_shipowners[0].status, 0) << "never below 0";
}

}  // namespace
