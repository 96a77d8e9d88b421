// Saved games crafted one number at a time: every 32-bit field of the header, the shipowner record
// and the ship records is set in turn to a value at or near the ends of its range, in a game whose
// ships lie in every state of a voyage. Each file is loaded (or refused, where the loader knows the
// field's range) and the loaded game is played for 30 days as the main screen plays them; the file
// is then loaded once more and every screen that shows its numbers outside the day is opened: each
// shipowner's office information, the ranking list, and the broker's sale and purchase. The tests
// run under UndefinedBehaviorSanitizer halting on the first report, so a sum, difference or product
// that leaves 32 bits anywhere on the way fails the case.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "business/broker.h"
#include "business/office.h"
#include "business/ranking.h"
#include "business/sellers_market.h"
#include "business/ship_purchase.h"
#include "fuzz/seed_games.h"
#include "game/main_loop.h"
#include "tests/game/day_step_fixture.h"
#include "tests/game/game_file_fixture.h"
#include "tests/harness/case_name.h"
#include "tests/harness/harness.h"
#include "ui/input_poll.h"
#include "views/main_screen.h"
#include "world/game_file.h"
#include "world/game_file_codec.h"
#include "world/records.h"
#include "world/ship_types.h"

namespace {

constexpr int32_t DAYS_PLAYED = 30;
constexpr const char* SAVE = "crafted.trp";

enum class Record { header, shipowner, ship };

struct Field {
    const char* what;
    Record record;
    uint32_t offset;     // in the file for the header, in the record's image otherwise
    uint32_t words = 1;  // consecutive 32-bit words set to the same value
    // The loader refuses a value outside these.
    int32_t lo = INT32_MIN;
    int32_t hi = INT32_MAX;
};

const Field kFields[] = {
    {"difficulty allowance", Record::header, 34},
    {"playing duration", Record::header, 39},
    {"game spare", Record::header, 43},
    {"day", Record::header, 47},
    {"freight index", Record::header, 51},
    {"ship price index", Record::header, 55},
    {"daily phase", Record::header, 59},
    {"simulation mode", Record::header, 67},

    {"status", Record::shipowner, 0},
    {"subsidy status", Record::shipowner, 4},
    {"cash", Record::shipowner, 48},
    {"income from shipping", Record::shipowner, 52},
    {"income from sales", Record::shipowner, 56},
    {"general expenses", Record::shipowner, 60},
    {"interest expenses", Record::shipowner, 64},
    {"credit", Record::shipowner, 68},
    {"office neglect days", Record::shipowner, 76},
    {"credit days", Record::shipowner, 80},
    {"credit period", Record::shipowner, 84},
    {"history index", Record::shipowner, 92, 1, 0, NET_WORTH_HISTORY - 1},
    {"every net worth of the history", Record::shipowner, 96, NET_WORTH_HISTORY},
    {"achievements", Record::shipowner, 1120},

    {"condition", Record::ship, 20},
    {"mortgage", Record::ship, 24},
    {"mortgage days", Record::ship, 32},
    {"mortgage period", Record::ship, 36},
    {"longitude", Record::ship, 44, 1, -1800, 1800},
    {"latitude", Record::ship, 48, 1, -900, 900},
    {"sailed miles", Record::ship, 52},
    {"freight", Record::ship, 60},
    {"penalty per day", Record::ship, 64},
    {"allowed days", Record::ship, 68},
    {"charter days", Record::ship, 72},
    {"fuel", Record::ship, 76},
    {"lay-up days", Record::ship, 80},
    {"road days", Record::ship, 84},
    {"heaving-to days", Record::ship, 88},
    {"shipyard days", Record::ship, 92},
    {"discharging days", Record::ship, 96},
    {"loading days", Record::ship, 100},
    {"speed", Record::ship, 104},
    {"fuel per day", Record::ship, 108},
    {"costs per day", Record::ship, 112},
    {"smuggling reward", Record::ship, 120},
};

const int32_t kExtremes[] = {INT32_MIN, INT32_MAX, -1, 1 << 30, 3000000, -3000000};

// The shipowner with the ships comes first in the file, its rival (no ships) after them.
constexpr uint32_t OWNER_AT = GAME_FILE_HEADER_SIZE;
constexpr uint32_t SHIPS_AT = OWNER_AT + SHIPOWNER_IMAGE_SIZE;

// The reader of the day-step tests answers every box, question and letter of the days played.
class CraftedSaveGame : public DayStepTest {
  protected:
    // The fuzz seed whose ships meet every state of a voyage within the month: Hendrik's fleet
    // (idle in port, loading, at sea running dry, homeward round Cape Horn, in the road, past the
    // charter's deadline, with contraband aboard) and a rival without ships.
    void make_game() {
        const SeedGame* g = g_seed_games;
        while (g->name != nullptr && std::strcmp(g->name, "seed-every-state") != 0) ++g;
        ASSERT_NE(g->name, nullptr);
        g->make();
        ASSERT_EQ(g_shipowner_count, 2);
        ships_ = static_cast<uint32_t>(ship_count(&g_shipowners[0]));
        ASSERT_EQ(ship_count(&g_shipowners[1]), 0);
    }

    // The game file with every word of the field set to v and the checksum made good again.
    std::string crafted(const std::string& base, const Field& f, int32_t v) const {
        std::string bytes = base;
        auto set = [&](uint32_t at) {
            for (uint32_t w = 0; w < f.words; ++w) put_le32(&bytes, at + 4 * w, static_cast<uint32_t>(v));
        };
        if (f.record == Record::header) set(f.offset);
        if (f.record == Record::shipowner) set(OWNER_AT + f.offset);
        if (f.record == Record::ship)
            for (uint32_t s = 0; s < ships_; ++s) set(SHIPS_AT + s * SHIP_IMAGE_SIZE + f.offset);
        const auto* image = reinterpret_cast<const uint8_t*>(bytes.data());
        Shipowner owners[2];
        shipowner_from_image(image + OWNER_AT, &owners[0]);
        shipowner_from_image(image + SHIPS_AT + ships_ * SHIP_IMAGE_SIZE, &owners[1]);
        put_le32(&bytes, static_cast<uint32_t>(bytes.size()) - GAME_FILE_TAIL_SIZE,
                 game_file_checksum(owners, 2));
        return bytes;
    }

    // Thirty days of the main screen with the clock running, every screen of a day closing as soon
    // as it is drawn.
    static void play_days() {
        MainLoop loop = {};
        main_screen_enter(&loop);
        loop.run_state = RUN_RUNNING;
        g_quit = 1;
        for (int32_t d = 0; d < DAYS_PLAYED; ++d) {
            int32_t day = g_day;
            while (g_day == day) main_loop_clock(&loop);
            main_loop_check_playing_time();
        }
        g_quit = 0;
    }

    // The screens that show a loaded game's numbers outside the day, each closed with OK as soon as
    // it waits (the lists of ships with Escape): every shipowner's office information with the
    // property statistics, the ranking list, the sellers market, the broker's offer for each of the
    // first shipowner's ships (accepted), and the purchase of each model, named "S".
    void open_screens() {
        for (int32_t p = 0; p < g_shipowner_count; ++p) {
            info_menu_dialog(p);
            accounts_menu_dialog(p);
            profit_and_loss_screen(p);
            possessions_screen(p, 0);
            property_statistics_screen(p);
            fleet_info_screen(p);
            answer_screens_with("\x1b");
            ships_positions_dialog(p);
            bank_accounts_screen(p);
        }
        ranking_list_screen();
        answer_screens_with("\x1b");
        sellers_market_dialog(0);
        Ship* previous = nullptr;
        for (Ship* ship = g_shipowners[0].ships; ship != nullptr;) {
            Ship* next = ship->next;
            broker_offer_dialog(0, previous, ship);
            // A ship the broker would not take stays in the list.
            if ((previous != nullptr ? previous->next : g_shipowners[0].ships) != next) previous = ship;
            ship = next;
        }
        for (int32_t model = 1; model <= SHIP_TYPE_COUNT; ++model) {
            answer_screens_with("S");
            buy_ship_dialog(0, model);
        }
    }

  private:
    uint32_t ships_ = 0;
};

Ship* ship_named(const char* name) {
    for (Ship* s = g_shipowners[0].ships; s != nullptr; s = s->next)
        if (std::strcmp(s->name, name) == 0) return s;
    return nullptr;
}

// The game as made, saved and loaded: each ship meets the day its state leads to.
TEST_F(CraftedSaveGame, EveryShipMeetsItsDay) {
    ASSERT_NO_FATAL_FAILURE(make_game());
    ASSERT_EQ(save_game_file(SAVE), GAME_SAVE_OK);
    ASSERT_EQ(load_game_file(SAVE), GAME_LOAD_OK);
    play_days();
    // Every charter ends in a harbour visit within the month: the ships loading, at sea and in the
    // road have arrived, the late one has paid its fine and the smuggler has delivered.
    for (const char* name : {"Loading", "At sea", "Homeward", "Road", "Late", "Smuggler"}) {
        Ship* s = ship_named(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->route, 0) << name;
    }
    EXPECT_EQ(ship_named("Late")->penalty_per_day, 0);
    EXPECT_EQ(ship_named("Road")->penalty_per_day, 10000) << "on time: no fine";
    EXPECT_EQ(g_shipowners[0].income_shipping, 6 * 900 + 70) << "six freights of 900 k$ and the reward";
    EXPECT_NE(g_shipowners[0].achievements & ACHIEVEMENT_CAPE_HORN, 0u);
}

// The game as made, saved and loaded: the script reaches every screen and each closes as the script
// means, so the crafted files below go through the same screens. The broker takes all seven ships,
// then the shipowner buys one of each model the cash still pays for, each raising the status by its
// points.
TEST_F(CraftedSaveGame, EveryScreenOpensOnTheGameAsLoaded) {
    ASSERT_NO_FATAL_FAILURE(make_game());
    ASSERT_EQ(save_game_file(SAVE), GAME_SAVE_OK);
    ASSERT_EQ(load_game_file(SAVE), GAME_LOAD_OK);
    const Shipowner& owner = g_shipowners[0];
    int32_t offers = 0;
    for (const Ship* s = owner.ships; s != nullptr; s = s->next) offers += ship_sale_offer(s);
    const int32_t sales = owner.income_sales, status = owner.status;
    open_screens();
    EXPECT_EQ(owner.income_sales - sales, offers) << "every ship sold";
    int32_t points = 0, last_model = 0;
    for (const Ship* s = owner.ships; s != nullptr; s = s->next) {
        EXPECT_STREQ(s->name, "S");
        EXPECT_GT(s->ship_type, last_model);
        last_model = s->ship_type;
        points += model_status_points(s->ship_type);
    }
    EXPECT_NE(last_model, 0) << "no ship bought";
    EXPECT_EQ(owner.status, status + points);
}

class CraftedSave : public CraftedSaveGame, public testing::WithParamInterface<Field> {};

TEST_P(CraftedSave, LoadsOrIsRefusedAndPlaysThirtyDays) {
    const Field& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(make_game());
    ASSERT_EQ(save_game_file(SAVE), GAME_SAVE_OK);
    const std::string base = harness_read_file(SAVE);
    for (int32_t v : kExtremes) {
        SCOPED_TRACE(testing::Message() << f.what << " = " << v);
        harness_write_file(SAVE, crafted(base, f, v));
        start_again();
        int32_t result = load_game_file(SAVE);
        ASSERT_EQ(result, v >= f.lo && v <= f.hi ? GAME_LOAD_OK : GAME_LOAD_BAD_ID);
        if (result != GAME_LOAD_OK) continue;
        play_days();
        start_again();
        ASSERT_EQ(load_game_file(SAVE), GAME_LOAD_OK);
        open_screens();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryField, CraftedSave, testing::ValuesIn(kFields), CaseName());

}  // namespace
