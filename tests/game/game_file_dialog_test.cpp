// The load and save dialogs driven by scripted keys and clicks: declining, cancelling the file
// requester, loading a chosen file, the messages of a failed load or save, saving under a chosen or
// the current name, and names with dots in them, saved, loaded from the menu and at the start.
#include "game/game_file_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "engine/font.h"
#include "engine/save_stack.h"
#include "world/game_file.h"
#include "game/game_choice.h"
#include "game/main_procedure.h"
#include "host/headless_host.h"
#include "tests/game/game_file_fixture.h"
#include "tests/harness/case_name.h"
#include "tests/harness/game_data.h"
#include "tests/harness/give_up.h"
#include "tests/harness/harness.h"
#include "ui/file_list.h"
#include "ui/fonts.h"
#include "ui/gadget.h"
#include "ui/input_poll.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kCancelX = 260, kCancelY = 104;  // the file requester's Cancel button
constexpr int32_t kOkX = 40, kOkY = 104;           // and its OK button

class GameFileDialog : public GameFileTest {
  protected:
    void SetUp() override {
        GameFileTest::SetUp();
        if (g_font_sys13.data == nullptr) {
            ASSERT_EQ(font_load("sys13.fnt", &g_font_sys13), 1);
        }
        if (g_font_sys8.data == nullptr) {
            ASSERT_EQ(font_load("sys8.fnt", &g_font_sys8), 1);
        }
        screen_area_files_delete();
        g_gadget_list = nullptr;
        g_command = 0;
        g_key_code = NO_KEY_CODE;
        std::strcpy(g_game_file_pattern, "games\\*.trp");
        g_game_file_name[0] = '\0';
        make_known_game();
        ASSERT_EQ(save_game_file("games\\known.trp"), GAME_SAVE_OK);
    }
    void TearDown() override {
        screen_area_files_delete();
        GameFileTest::TearDown();
    }
    // Answers the file requester: Enter in the drawer field moves to the file field, then the name
    // and Enter twice (the first ends the field, the second the requester).
    static uint32_t script_file_name(uint32_t at, const char* name) {
        headless_script(at, HEADLESS_KEY, 13);
        headless_script_text(at + 200, name);
        uint32_t end = at + 200 + 100 * static_cast<uint32_t>(std::strlen(name)) + 200;
        headless_script(end, HEADLESS_KEY, 13);
        headless_script(end + 200, HEADLESS_KEY, 13);
        return end + 400;
    }
};

TEST_F(GameFileDialog, DecliningLoadsNothing) {
    std::strcpy(g_game_file_name, "games\\known.trp");
    headless_script(100, HEADLESS_KEY, 'n');
    EXPECT_EQ(load_game_dialog(), 3);
    EXPECT_STREQ(g_game_file_name, "games\\known.trp") << "the question comes before the name is emptied";
    EXPECT_EQ(g_shipowner_count, 2);
}

TEST_F(GameFileDialog, CancellingTheRequesterLoadsNothing) {
    std::strcpy(g_game_file_name, "games\\known.trp");
    headless_script(100, HEADLESS_KEY, 'y');
    headless_script_click(600, kCancelX, kCancelY);
    EXPECT_EQ(load_game_dialog(), 3);
    EXPECT_STREQ(g_game_file_name, "games\\known.trp") << "the game in progress keeps its name";
    EXPECT_EQ(g_shipowner_count, 2);
    EXPECT_EQ(ship_count(&g_shipowners[0]), 2);
}

TEST_F(GameFileDialog, LoadsTheChosenFile) {
    clear_game();
    headless_script(100, HEADLESS_KEY, 'y');
    script_file_name(500, "known");
    EXPECT_EQ(load_game_dialog(), GAME_LOAD_OK);
    EXPECT_STREQ(g_game_file_name, "games\\known.trp");
    EXPECT_EQ(g_shipowner_count, 2);
    EXPECT_STREQ(g_shipowners[0].ships->name, "Albatros");
    EXPECT_EQ(headless_pending_events(), 0u);
}

TEST_F(GameFileDialog, AFailedLoadShowsItsMessageAndKeepsTheName) {
    std::strcpy(g_game_file_name, "games\\known.trp");
    headless_script(100, HEADLESS_KEY, 'y');
    uint32_t t = script_file_name(500, "nofile");
    headless_script(t + 200, HEADLESS_KEY, 13);  // closes the message
    EXPECT_EQ(load_game_dialog(), GAME_LOAD_NOT_FOUND);
    EXPECT_STREQ(g_game_file_name, "games\\known.trp");
    EXPECT_EQ(headless_pending_events(), 0u) << "the message box took the last key";
}

// A good game loaded from the menu, then a damaged file ("not a valid MRV-File"): the good game
// stays in memory whole, under its own name, and a save writes it back unchanged.
TEST_F(GameFileDialog, ADamagedFileLeavesTheLoadedGameIntact) {
    clear_game();
    std::string good = harness_read_file("games/known.trp");
    std::string bad = good;
    bad[KNOWN_SHIP_1 + 16] = 9;  // a ship model the game does not have
    harness_write_file("games/bad.trp", bad);
    headless_script(100, HEADLESS_KEY, 'y');
    uint32_t t = script_file_name(500, "known");
    ASSERT_EQ(load_game_dialog(), GAME_LOAD_OK);
    const std::string before = game_bytes();
    const int32_t blocks = ship_blocks_in_use();

    headless_script(t + 100, HEADLESS_KEY, 'y');
    t = script_file_name(t + 500, "bad");
    headless_script(t + 200, HEADLESS_KEY, 13);  // closes the message
    EXPECT_EQ(load_game_dialog(), GAME_LOAD_BAD_ID);
    EXPECT_STREQ(g_game_file_name, "games\\known.trp");
    EXPECT_EQ(g_shipowner_count, 2);
    EXPECT_STREQ(g_shipowners[0].ships->name, "Albatros");
    EXPECT_EQ(ship_blocks_in_use(), blocks);
    EXPECT_EQ(game_bytes(), before);
    save_game_dialog();
    EXPECT_EQ(harness_read_file("games/known.trp"), good) << "S writes the good game back";
}

TEST_F(GameFileDialog, MessagesOfTheLoadResults) {
    EXPECT_EQ(game_load_message(GAME_LOAD_OK), nullptr);
    EXPECT_STREQ(game_load_message(GAME_LOAD_NOT_FOUND), "Error: File not found.");
    EXPECT_STREQ(game_load_message(GAME_LOAD_BAD_ID), "Error: not a valid MRV-File");
    EXPECT_STREQ(game_load_message(GAME_LOAD_NO_MEMORY), "Error: out of memory");
    EXPECT_STREQ(game_load_message(GAME_LOAD_BAD_CRC), "Error: MRV-File with bad crc");
}

TEST_F(GameFileDialog, SavingWithoutANameAsksForOne) {
    script_file_name(100, "fresh");
    save_game_dialog();
    EXPECT_STREQ(g_game_file_name, "games\\fresh.trp");
    EXPECT_EQ(harness_read_file("games/fresh.trp"), harness_read_file("games/known.trp"));
}

TEST_F(GameFileDialog, SavingUnderTheCurrentNameAsksNothing) {
    std::strcpy(g_game_file_name, "games\\again.trp");
    save_game_dialog();
    EXPECT_EQ(harness_read_file("games/again.trp").size(), KNOWN_GAME_SIZE);
}

TEST_F(GameFileDialog, CancellingTheSaveRequesterSavesNothing) {
    headless_script_click(300, kCancelX, kCancelY);
    save_game_dialog();
    EXPECT_STREQ(g_game_file_name, "");
    int32_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator("games")) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(GameFileDialog, AFailedSaveShowsItsMessage) {
    std::strcpy(g_game_file_name, "nowhere\\game.trp");
    headless_script(200, HEADLESS_KEY, 13);
    save_game_dialog();
    EXPECT_EQ(headless_pending_events(), 0u) << "the message box took the key";
    EXPECT_FALSE(std::filesystem::exists("nowhere"));
}

// ---- Names with dots -------------------------------------------------------------------------
//
// The player's games in games and in games.old, a folder with a dot in its name, several of them
// with dots in their names. A typed '.' deletes in an entry field, so names with dots come from
// the list: the file picked is the file written or read, by Save As, by Load from the menu and by
// the load at the start, and every file saved loads back.
//
// Names longer than the requester's 12-character field go the same way: games.old holds
// abcdefghijkl.trp beside abcdefghijklmn.trp, whose name cut to the field would be the other game.

enum class Via { save, menu_load, start_load };

struct DottedName {
    const char* what;
    Via via;
    const char* drawer;  // the requester's drawer
    const char* typed;   // typed into the file field; null: `file` is picked from the list
    const char* file;    // the file written or read
    const char* name;    // the game's file name afterwards
};
void PrintTo(const DottedName& c, std::ostream* os) { *os << c.what; }

// A case whose script misses an answer (a load that asks again) gives up within virtual minutes.
GiveUpWatch g_dotted_watch(10u * 60u * 1000u, "the file dialog waited for an answer the script did not give");

void watch_dotted(void*) { g_dotted_watch.check(headless_now()); }

class GameFolders : public GameFileDialog {
  protected:
    void SetUp() override {
        GameFileDialog::SetUp();
        harness_load_game_data();
        g_dotted_watch.reset();
        headless_set_sleep_hook(watch_dotted, nullptr);
        fs::remove("games/known.trp");
        fs::create_directory("games.old");
        for (const char* file : {"games\\v1.trp", "games\\v1.2.trp", "games\\GAME.SAV.TRP", "games.old\\v1.trp",
                                 "games.old\\save1.trp", "games.old\\abcdefghijkl.trp",
                                 "games.old\\abcdefghijklmn.trp"})
            ASSERT_EQ(save_game_file(file), GAME_SAVE_OK);
        known_ = game_bytes();
        make_other_game();
        other_ = game_bytes();
        ASSERT_NE(other_, known_);
    }
    void TearDown() override {
        headless_set_sleep_hook(nullptr, nullptr);
        fs::remove_all("games.old");
        fs::remove("games.trp");
        GameFileDialog::TearDown();
    }
    // The known game a day further on, with another ship's name.
    static void make_other_game() {
        make_known_game();
        g_day = 401;
        std::strcpy(g_shipowners[0].ships->name, "Kestrel");
    }
    std::string which(const std::string& bytes) const {
        if (bytes == known_) return "the known game";
        if (bytes == other_) return "the other game";
        return std::to_string(bytes.size()) + " other bytes";
    }
    // Every file of the two folders, and which game it holds.
    std::map<std::string, std::string> disk() const {
        std::map<std::string, std::string> files;
        for (const char* dir : {"games", "games.old"})
            for (const auto& e : fs::directory_iterator(dir))
                files[e.path().generic_string()] = which(harness_read_file(e.path()));
        return files;
    }
    // The slot of the drawer's list that shows `listed`; past the names listed (an empty slot)
    // when no name is.
    static int32_t listed_slot(const char* drawer, const std::string& listed) {
        file_list_build(drawer);
        int32_t slot = 0;
        for (const FileListNode* n = g_file_list; n != nullptr && listed != n->name; n = n->next) ++slot;
        file_list_free();
        return slot;
    }
    // Answers the requester from `at`: the name typed, or the file clicked in the list and then OK.
    static void script_choice(uint32_t at, const char* drawer, const char* typed, const char* file) {
        if (typed != nullptr) {
            script_file_name(at, typed);
            return;
        }
        const std::string listed = fs::path(file).filename().string();
        const int32_t slot = listed_slot(drawer, listed);
        EXPECT_LT(slot, FILE_SLOTS) << listed << " is not in the first slots of " << drawer;
        headless_script_click(at, 100, 35 + 10 * slot);
        headless_script_click(at + 200, kOkX, kOkY);
    }
    // Yes to the load question, then the requester; from the menu or at the start.
    static void load(Via via, const char* drawer, const char* typed, const char* file) {
        std::strcpy(g_game_file_pattern, drawer);
        uint32_t at = headless_now() + 1000;
        headless_script(at, HEADLESS_KEY, 'y');
        script_choice(at + 400, drawer, typed, file);
        if (via == Via::start_load) {
            choose_game();
        } else {
            EXPECT_EQ(load_game_dialog(), GAME_LOAD_OK);
        }
    }

    std::string known_;
    std::string other_;
};

class DottedNames : public GameFolders, public testing::WithParamInterface<DottedName> {};

TEST_P(DottedNames, TheFileChosenIsTheFileWrittenOrRead) {
    const DottedName& c = GetParam();
    std::map<std::string, std::string> want = disk();
    want[c.file] = "the other game";
    if (c.via == Via::save) {
        std::strcpy(g_game_file_pattern, c.drawer);
        script_choice(headless_now() + 100, c.drawer, c.typed, c.file);
        save_game_dialog();
        EXPECT_STREQ(g_game_file_name, c.name);
        // What was saved loads back, picked from the list.
        clear_game();
        load(Via::menu_load, c.drawer, nullptr, c.file);
    } else {
        harness_write_file(c.file, other_);
        clear_game();
        load(c.via, c.drawer, c.typed, c.file);
        EXPECT_STREQ(g_game_file_name, c.name);
    }
    EXPECT_EQ(which(game_bytes()), "the other game") << "the game in memory";
    EXPECT_EQ(disk(), want) << "no other file is written";
    EXPECT_EQ(headless_pending_events(), 0u);
}

const DottedName kDottedNames[] = {
    {"Save As v1.2.trp beside v1.trp", Via::save, "games\\*.trp", nullptr, "games/v1.2.trp", "games\\v1.2.trp"},
    {"Save As a name with another extension, in capitals", Via::save, "games\\*.trp", nullptr,
     "games/GAME.SAV.TRP", "games\\GAME.SAV.trp"},
    {"Save As save1.trp in a folder with a dot", Via::save, "games.old\\*.trp", nullptr, "games.old/save1.trp",
     "games.old\\save1.trp"},
    {"Save As a typed name in a folder with a dot", Via::save, "games.old\\*.trp", "v2", "games.old/v2.trp",
     "games.old\\v2.trp"},
    {"Load v1.2.trp from the menu", Via::menu_load, "games\\*.trp", nullptr, "games/v1.2.trp", "games\\v1.2.trp"},
    {"Load a name with another extension from the menu", Via::menu_load, "games\\*.trp", nullptr,
     "games/GAME.SAV.TRP", "games\\GAME.SAV.trp"},
    {"Load v1.2.trp at the start", Via::start_load, "games\\*.trp", nullptr, "games/v1.2.trp", "games\\v1.2.trp"},
    {"Load save1.trp at the start from a folder with a dot", Via::start_load, "games.old\\*.trp", nullptr,
     "games.old/save1.trp", "games.old\\save1.trp"},
};
INSTANTIATE_TEST_SUITE_P(GameFileDialog, DottedNames, testing::ValuesIn(kDottedNames), CaseName());

const DottedName kLongNames[] = {
    {"Save As a typed name of nine letters", Via::save, "games\\*.trp", "abcdefghi", "games/abcdefghi.trp",
     "games\\abcdefghi.trp"},
    {"Save As a typed name of ten letters", Via::save, "games\\*.trp", "abcdefghij", "games/abcdefghij.trp",
     "games\\abcdefghij.trp"},
    {"Save As a typed name of twelve letters", Via::save, "games\\*.trp", "abcdefghijkl", "games/abcdefghijkl.trp",
     "games\\abcdefghijkl.trp"},
    {"Save As a listed name whose cut name is another game", Via::save, "games.old\\*.trp", nullptr,
     "games.old/abcdefghijklmn.trp", "games.old\\abcdefghijklmn.trp"},
    {"Save As the listed name the longer one is shown as", Via::save, "games.old\\*.trp", nullptr,
     "games.old/abcdefghijkl.trp", "games.old\\abcdefghijkl.trp"},
    {"Load a listed name longer than the field from the menu", Via::menu_load, "games\\*.trp", nullptr,
     "games/a-very-long-game-name.trp", "games\\a-very-long-game-name.trp"},
    {"Load a listed name whose cut name is another game", Via::menu_load, "games.old\\*.trp", nullptr,
     "games.old/abcdefghijklmn.trp", "games.old\\abcdefghijklmn.trp"},
    {"Load at the start a listed name whose cut name is another game", Via::start_load,
     "games.old\\*.trp", nullptr, "games.old/abcdefghijklmn.trp", "games.old\\abcdefghijklmn.trp"},
};
INSTANTIATE_TEST_SUITE_P(LongNames, DottedNames, testing::ValuesIn(kLongNames), CaseName());

// The longest drawer the requester takes with the longest name a directory lists: the game loads.
TEST_F(DottedNames, TheLongestDrawerAndListedNameLoad) {
    const std::string dir(DRAWER_FIELD_SIZE - 1 - 6, 'd');  // the drawer ends in \*.trp
    const std::string name = std::string(251, 'n') + ".trp";
    fs::remove_all(dir);
    fs::create_directory(dir);
    harness_write_file(dir + "/" + name, other_);
    clear_game();
    load(Via::menu_load, (dir + "\\*.trp").c_str(), nullptr, (dir + "/" + name).c_str());
    EXPECT_EQ(std::string(g_game_file_name), dir + "\\" + name);
    EXPECT_EQ(which(game_bytes()), "the other game");
    fs::remove_all(dir);
}

// ---- Only the name the requester shows -----------------------------------------------------
//
// The file field shows the name Load and Save As use: a pick from the list of another drawer is
// forgotten when the drawer changes, and an empty field names nothing, so nothing is loaded or
// written (never a hidden games/.trp).

struct ShownName {
    const char* what;
    Via via;
    const char* drawer;  // the requester's drawer
    const char* pick;    // the listed name picked by its key; "" an empty slot; null none
    // Keys after the pick ('\'' is the Right arrow, '\b' Backspace; the first Enter ends the
    // file field, a next Enter with no field active is OK).
    const char* keys;
    const char* file;  // the file written or read; null: none
    const char* name;  // the game's file name afterwards
};
void PrintTo(const ShownName& c, std::ostream* os) { *os << c.what; }

class ShownNames : public GameFolders, public testing::WithParamInterface<ShownName> {};

// The file field ends, and games.old\*.trp becomes games\*.trp: a key with no field active goes
// back to the drawer, over "games" to the end of ".old", four deleted, Enter (which lists the new
// drawer and moves to the file field), Enter (the file field ends, as it was).
constexpr char kToGames[] = "\r\'\'\'\'\'\'\'\'\'\'\b\b\b\b\r\r";

TEST_P(ShownNames, LoadAndSaveAsUseOnlyTheNameShown) {
    const ShownName& c = GetParam();
    // What the game in memory is saved over, or what it is loaded from.
    harness_write_file("games/abcdefghijkl.trp", c.via == Via::save ? known_ : other_);
    if (c.via != Via::save) clear_game();
    const std::string before = game_bytes();
    std::map<std::string, std::string> want = disk();
    if (c.file != nullptr && c.via == Via::save) want[c.file] = "the other game";
    std::strcpy(g_game_file_pattern, c.drawer);
    std::strcpy(g_game_file_name, c.via == Via::save ? "" : "games\\v1.trp");
    uint32_t at = headless_now() + 300;
    if (c.via != Via::save) {
        headless_script(at, HEADLESS_KEY, 'y');
        at += 400;
    }
    headless_script(at, HEADLESS_KEY, 13);  // the drawer field ends; the file field is active
    if (c.pick != nullptr) {
        const int32_t slot = listed_slot(c.drawer, c.pick);
        ASSERT_LT(slot, FILE_SLOTS) << c.pick << " is not in the first slots of " << c.drawer;
        headless_script(at + 200, HEADLESS_KEY, ';' + slot);
    }
    headless_script_text(at + 400, c.keys);
    headless_script(at + 400 + 100 * static_cast<uint32_t>(std::strlen(c.keys)) + 200, HEADLESS_KEY, 13);  // OK

    if (c.via == Via::save) {
        save_game_dialog();
    } else {
        EXPECT_EQ(load_game_dialog(), c.file != nullptr ? GAME_LOAD_OK : 3);
    }
    EXPECT_STREQ(g_game_file_name, c.name);
    if (c.via != Via::save && c.file != nullptr) {
        EXPECT_EQ(which(game_bytes()), "the other game");
    } else {
        EXPECT_TRUE(game_bytes() == before) << "the game in memory is the one before";
    }
    EXPECT_EQ(disk(), want) << "no other file is written";
    EXPECT_FALSE(fs::exists("games/.trp"));
    EXPECT_EQ(headless_pending_events(), 0u);
    EXPECT_EQ(g_save_depth, 0) << "no box is left open";
}

const ShownName kShownNames[] = {
    {"Save As a name picked in another drawer: the name shown, in the new drawer", Via::save, "games.old\\*.trp",
     "abcdefghijklmn.trp", kToGames, "games/abcdefghijkl.trp", "games\\abcdefghijkl.trp"},
    {"Load a name picked in another drawer: the name shown, from the new drawer", Via::menu_load,
     "games.old\\*.trp", "abcdefghijklmn.trp", kToGames, "games/abcdefghijkl.trp", "games\\abcdefghijkl.trp"},
    {"Save As with the file field left empty writes nothing", Via::save, "games\\*.trp", nullptr, "\r", nullptr, ""},
    {"Save As with an empty slot picked writes nothing", Via::save, "games\\*.trp", "", "\r", nullptr, ""},
    {"Save As with a picked name cleared writes nothing", Via::save, "games\\*.trp", "v1.2.trp",
     "\'\'\'\'\'\'\'\'\b\b\b\b\b\b\b\b\r", nullptr, ""},
    {"Load with the file field left empty loads nothing and keeps the name", Via::menu_load, "games\\*.trp", nullptr,
     "\r", nullptr, "games\\v1.trp"},
};
INSTANTIATE_TEST_SUITE_P(GameFileDialog, ShownNames, testing::ValuesIn(kShownNames), CaseName());

}  // namespace
