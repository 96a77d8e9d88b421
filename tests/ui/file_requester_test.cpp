// The file requester over a real directory: what is listed, the slider's knob and paging, the keys
// that copy a slot, Enter in the two fields, cancelling, the returned path, names shown cut in the
// file field and still returned whole; and ask_game_file_name on top of it.
#include "ui/file_requester.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/frame.h"
#include "engine/frame_handover.h"
#include "host/headless_host.h"
#include "tests/harness/case_name.h"
#include "tests/harness/harness.h"
#include "tests/ui/ui_fixture.h"
#include "ui/file_list.h"
#include "ui/game_file_name.h"
#include "ui/input_poll.h"
#include "ui/letter.h"

namespace {

namespace fs = std::filesystem;

class FileRequester : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // Directories left by an earlier test or an earlier run are removed before games is made
        // again.
        fs::remove_all("games");
        fs::remove_all("other");
        fs::create_directory("games");
        std::strcpy(drawer_, "games\\*.trp");
        file_[0] = '\0';
    }
    void TearDown() override {
        g_file_node_alloc = std::malloc;
        fs::remove_all("games");
        fs::remove_all("other");
        UiTest::TearDown();
    }
    // Only the name matters to the listing; the content is a single byte.
    static void make_file(const std::string& path) { harness_write_file(path, "x"); }
    static void make_files(const char* dir, int32_t n) {
        // Names the files save0.trp up to save<n-1>.trp.
        for (int32_t i = 0; i < n; ++i) make_file(std::string(dir) + "/save" + std::to_string(i) + ".trp");
    }
    // The names in list order, as the requester will show them.
    static std::vector<std::string> listed(const char* pattern) {
        // Builds the global list, copies its names out and frees it again, so that the requester
        // later builds its own list from the same directory.
        file_list_build(pattern);
        std::vector<std::string> names;
        for (const FileListNode* n = g_file_list; n != nullptr; n = n->next) names.emplace_back(n->name);
        file_list_free();
        return names;
    }
    int32_t run() { return file_requester("Load a game:", file_, drawer_, path_); }
    // The frame the window was last handed: the requester just before its end.
    static int32_t shown_pixel(int32_t x, int32_t y) {
        // The requester draws its last frame to the window, not to the game's buffer.
        // frame_front_read copies that frame row by row, so (x, y) sits at y * SCREEN_WIDTH + x.
        // No palette is asked for.
        static uint8_t pixels[SCREEN_BYTES];
        frame_front_read(pixels, nullptr);
        return pixels[y * SCREEN_WIDTH + x];
    }
    static int32_t shown_knob_height() {
        int32_t n = 0;
        // Counts the knob's colour 2 down column 290 over rows 20 to 79. A knob over the whole
        // list counts 58, and a knob for five of ten names counts 29.
        for (int32_t y = 20; y < 80; ++y) n += shown_pixel(290, y) == 2 ? 1 : 0;
        return n;
    }
    char file_[FILE_FIELD_SIZE] = {};
    char drawer_[DRAWER_FIELD_SIZE] = {};
    char path_[FILE_REQUESTER_PATH_SIZE] = {};
};

// OK and Cancel share row 105, at opposite ends of the requester.
constexpr int32_t OK_X = 40, OK_Y = 105, CANCEL_X = 270, CANCEL_Y = 105;

TEST_F(FileRequester, ListsOnlyMatchingPlainFilesWhateverTheCase) {
    make_file("games/A.TRP");
    make_file("games/b.trp");
    make_file("games/C.Trp");
    make_file("games/notes.txt");
    make_file("games/save1.trp");
    // A directory and a fifo with .trp names must stay out of the list, as must notes.txt. The
    // three patterns mix backslash and slash and change the case.
    fs::create_directory("games/SAVE1.TRP");  // a directory and a file that differ only in case
    fs::create_directory("games/old.trp");
    ASSERT_EQ(mkfifo("games/pipe.trp", 0600), 0);  // neither file nor directory: a system entry
    for (const char* pattern : {"games\\*.trp", "GAMES\\*.TRP", "Games/*.tRp"}) {
        std::vector<std::string> names = listed(pattern);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
                  (std::set<std::string>{"A.TRP", "b.trp", "C.Trp", "save1.trp"}))
            << pattern;
    }
    file_list_build("games\\*.trp");
    EXPECT_EQ(g_file_count, 4);
    file_list_free();
    // Freeing the list also clears its head.
    EXPECT_EQ(g_file_list, nullptr);
    // A missing directory gives an empty list, not an error.
    EXPECT_TRUE(listed("nowhere\\*.trp").empty());
}

TEST_F(FileRequester, ANodeThatCannotBeAllocatedEndsTheListing) {
    make_files("games", 6);
    static int32_t calls;
    calls = 0;
    // The allocator fails from its third call. A count of 2 with 3 calls shows that the listing
    // stops at the first failure and does not try the other four files.
    g_file_node_alloc = [](size_t size) -> void* { return ++calls > 2 ? nullptr : std::malloc(size); };
    file_list_build("games\\*.trp");
    EXPECT_EQ(g_file_count, 2);
    EXPECT_EQ(calls, 3);
    file_list_free();
}

TEST_F(FileRequester, SlotsShowFiveNamesFromTheFirstAndBlanksPastTheEnd) {
    make_files("games", 3);
    // The frame is filled with 9 first, so that cleared rows show as 7. The slots take rows 30–38,
    // 40–48 and so on up to 70–78, which gives 271 columns × 45 rows. Rows 39 and 79 between and
    // after the slots keep 9.
    fill_frame(9);
    file_list_build("games\\*.trp");
    // The start is an index into the list: index 1 of three names fills two slots, and index 9
    // fills none.
    file_list_show_from(1);
    EXPECT_STRNE(g_file_slot_texts[0].text, "");
    EXPECT_STRNE(g_file_slot_texts[1].text, "");
    EXPECT_STREQ(g_file_slot_texts[2].text, "");
    EXPECT_STREQ(g_file_slot_texts[4].text, "");
    EXPECT_EQ(count_colour(10, 30, 280, 78, 7), 271 * 45) << "the nine rows of each slot are cleared";
    EXPECT_EQ(pixel(10, 39), 9);
    EXPECT_EQ(pixel(10, 79), 9);
    file_list_show_from(9);
    EXPECT_STREQ(g_file_slot_texts[0].text, "");
    file_list_free();
}

TEST_F(FileRequester, ThreeFilesGiveAFullKnobAndNoScrolling) {
    make_files("games", 3);
    std::vector<std::string> names = listed("games\\*.trp");
    // P would page down and ';' copies slot 0. With only three names the list cannot move, so the
    // copied name is still the first one.
    headless_script(200, HEADLESS_KEY, 'P');
    headless_script(400, HEADLESS_KEY, ';');
    headless_script_click(600, OK_X, OK_Y);
    EXPECT_EQ(run(), 1);
    EXPECT_STREQ(file_, names[0].c_str()) << "the list did not move";
    EXPECT_EQ(shown_knob_height(), 58);
    // On return the requester has removed its gadgets and freed its list.
    EXPECT_EQ(g_gadget_list, nullptr);
    EXPECT_EQ(g_file_list, nullptr);
}

// pages is the number of P presses; first is the index of the name in slot 0 after them.
struct PagingCase {
    int32_t pages;
    int32_t first;
};

class FileRequesterPaging : public FileRequester, public testing::WithParamInterface<PagingCase> {};

TEST_P(FileRequesterPaging, TenFilesPageByHalfTheirLength) {
    make_files("games", 10);
    std::vector<std::string> names = listed("games\\*.trp");
    uint32_t t = 200;
    // The presses come 200 ms apart. Then ';' copies slot 0 and OK is clicked.
    for (int32_t i = 0; i < GetParam().pages; ++i, t += 200) headless_script(t, HEADLESS_KEY, 'P');
    headless_script(t, HEADLESS_KEY, ';');
    headless_script_click(t + 200, OK_X, OK_Y);
    EXPECT_EQ(run(), 1);
    // The expected first names 0, 2, 4, 5, 5 match a position of 32767 per page, capped at 65535,
    // scaled over the 10 − 5 hidden names. One page gives 32767 × 5 / 65535 = 2.
    EXPECT_STREQ(file_, names[static_cast<size_t>(GetParam().first)].c_str());
    EXPECT_EQ(shown_knob_height(), 29);
    // The knob stands where the page put it: 29 of the 29 + 29 free rows per 65535.
    int32_t ky = (60 - 29 - 2) * std::min(65535, 32767 * GetParam().pages) / 65535;
    EXPECT_EQ(shown_pixel(290, 21 + ky), 2);
    // The row just past a 29-row knob is no longer knob colour.
    EXPECT_NE(shown_pixel(290, 21 + ky + 29), 2);
}

INSTANTIATE_TEST_SUITE_P(FileRequester, FileRequesterPaging,
                         testing::Values(PagingCase{0, 0}, PagingCase{1, 2}, PagingCase{2, 4},
                                         PagingCase{3, 5}, PagingCase{4, 5}),
                         [](const testing::TestParamInfo<PagingCase>& info) {
                             // Names the cases 0_pages, 1_pages and so on.
                             return std::to_string(info.param.pages) + "_pages";
                         });

// After two pages and one back, slot 0 holds name 2. '?' is ';' + 4, the key of slot 4, so it
// copies name 6.
TEST_F(FileRequester, HPagesBackAndTheLastKeyOfSlotFourCopiesIt) {
    make_files("games", 10);
    std::vector<std::string> names = listed("games\\*.trp");
    headless_script(200, HEADLESS_KEY, 'P');
    headless_script(400, HEADLESS_KEY, 'P');
    headless_script(600, HEADLESS_KEY, 'H');
    headless_script(800, HEADLESS_KEY, '?');
    headless_script_click(1000, OK_X, OK_Y);
    EXPECT_EQ(run(), 1);
    EXPECT_STREQ(file_, names[2 + 4].c_str());
    // Each key also went into the drawer field, and each refresh put its cursor back to the start.
    EXPECT_STREQ(drawer_, "?ames\\*.trp");
}

TEST_F(FileRequester, EnterInTheDrawerListsItThenEnterInTheFileFieldThenOk) {
    make_files("games", 2);
    fs::create_directory("other");
    make_files("other", 7);
    // The drawer starts on other, which has seven files, so listing games afterwards changes the
    // knob from half to full.
    std::strcpy(drawer_, "other\\*");
    std::vector<std::string> games = listed("games\\*");
    headless_script_text(100, "games\\*");  // typed over the old drawer text
    headless_script(1300, HEADLESS_KEY, 13);
    headless_script(1500, HEADLESS_KEY, ';');  // into the file field, and slot 0 copied
    // The first Enter ends the file field; the second accepts like OK.
    headless_script(1700, HEADLESS_KEY, 13);
    headless_script(1900, HEADLESS_KEY, 13);
    EXPECT_EQ(run(), 1);
    EXPECT_STREQ(file_, games[0].c_str());
    EXPECT_STREQ(drawer_, "games\\*");
    // The path is the drawer's directory, a backslash, then the file field.
    EXPECT_EQ(std::string(path_), "games\\" + games[0]);
    EXPECT_EQ(shown_knob_height(), 58) << "the knob follows the new list";
}

// After "ab", the '.' removes the b before the cursor, so "c" follows "a" and the field ends as
// "ac".
TEST_F(FileRequester, ATypedFullStopDeletesLikeTheDeleteKey) {
    headless_script(100, HEADLESS_KEY, 13);
    headless_script_text(300, "ab.c\r\r");
    EXPECT_EQ(run(), 1);
    EXPECT_STREQ(file_, "ac");
}

TEST_F(FileRequester, TypedNamesAndCancelling) {
    struct {
        const char* what;
        const char* drawer;
        const char* script;  // after Enter in the drawer field
        int32_t result;
        const char* file;
        const char* path;
    } const cases[] = {
        {"a typed name", "games\\*.trp", "mine\r", 1, "mine", "games\\mine"},
        {"a name longer than the field is cut", "games\\*.trp", "abcdefghijklmnop", 1, "abcdefghijkl",
         "games\\abcdefghijkl"},
        {"c with no field active cancels", "games\\*.trp", "ab\rc", 0, "ab", "games\\ab"},
        {"a drive and directory are kept", "C:\\x\\*.trp", "f\r", 1, "f", "C:\\x\\f"},
        {"a drawer without a directory", "*.trp", "f\r", 1, "f", "f"},
    };
    for (const auto& c : cases) {
        // Every case starts again from the fixture's state, because the cases share one test.
        SetUp();
        std::strcpy(drawer_, c.drawer);
        headless_script(100, HEADLESS_KEY, 13);
        headless_script_text(300, c.script);
        // Typed text starts at 300 ms, one key per 100 ms. For example, "mine\r" ends at 300 + 500
        // + 100 = 900.
        uint32_t end = 300 + 100 * static_cast<uint32_t>(std::strlen(c.script)) + 100;
        // Only the cases that accept get a closing Enter. The cancelling case ends on a 'c' typed
        // after Enter has left no field active.
        if (c.result == 1) headless_script(end, HEADLESS_KEY, 13);
        // The field keeps twelve of the sixteen letters, so an earlier Enter is needed to close it
        // before the accepting Enter at the end.
        if (std::strlen(c.script) > 12) headless_script(end - 50, HEADLESS_KEY, 13);  // end the field first
        EXPECT_EQ(run(), c.result) << c.what;
        EXPECT_STREQ(file_, c.file) << c.what;
        EXPECT_STREQ(path_, c.path) << c.what;
        // Even a cut name leaves the last byte as the terminator.
        EXPECT_EQ(file_[FILE_FIELD_SIZE - 1], '\0');
    }
}

// Two Enters leave no field active. The drawer ends as "Zames", with the last key in its first
// place and no x.
TEST_F(FileRequester, AnyOtherKeyWithNoFieldActiveReactivatesTheDrawer) {
    headless_script(100, HEADLESS_KEY, 13);
    headless_script(300, HEADLESS_KEY, 13);
    headless_script(500, HEADLESS_KEY, 'x');
    headless_script(700, HEADLESS_KEY, 'Z');
    headless_script_click(900, CANCEL_X, CANCEL_Y);
    EXPECT_EQ(run(), 0);
    EXPECT_STREQ(drawer_, "Zames\\*.trp");
    EXPECT_STREQ(file_, "");
}

// Picking slots: what the file field shows, and the path that comes back. A listed name longer than
// the field is shown without its extension (cut to the field when still too long), and the path
// still names that file as long as the field holds what the pick put there.
struct PickCase {
    const char* what;
    const char* drawer;
    std::vector<std::string> files;  // in games/
    std::vector<std::string> picks;  // listed names picked in turn; "" is an empty slot
    bool by_key;                     // the slot's key, else a click on the slot
    const char* typed;               // typed into the field after the picks (keys only)
    // The text the file field holds at the end, which is also what file_ returns.
    const char* field;
    // The path the requester returns.
    const char* path;
};
// Lets gtest show a failing case by its description.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.what; }

class PickingASlot : public FileRequester, public testing::WithParamInterface<PickCase> {};

TEST_P(PickingASlot, ShowsTheNameAndReturnsTheFilePicked) {
    const PickCase& c = GetParam();
    std::strcpy(drawer_, c.drawer);
    for (const std::string& f : c.files) make_file("games/" + f);
    std::vector<std::string> names = listed(c.drawer);
    headless_script(100, HEADLESS_KEY, 13);  // the drawer field ends; the file field is active
    uint32_t t = 300;
    for (const std::string& pick : c.picks) {
        auto at = std::find(names.begin(), names.end(), pick);
        // An empty pick uses the last slot, which is empty in every case that has one. Picks must
        // lie on the first page.
        int32_t slot = pick.empty() ? FILE_SLOTS - 1 : static_cast<int32_t>(at - names.begin());
        ASSERT_LT(slot, FILE_SLOTS) << pick;
        if (c.by_key) {
            // Slot keys run from ';' for slot 0 to '?' for slot 4.
            headless_script(t, HEADLESS_KEY, ';' + slot);
        } else {
            // Row 35 + 10 × slot is the middle of a slot's nine rows, which start at 30.
            headless_script_click(t, 100, 35 + 10 * slot);
        }
        t += 200;
    }
    if (c.typed != nullptr) {
        headless_script_text(t, c.typed);
        t += 100 * static_cast<uint32_t>(std::strlen(c.typed)) + 200;
        headless_script(t, HEADLESS_KEY, 13);  // ends the field
        t += 200;
    }
    headless_script_click(t, OK_X, OK_Y);
    // OK with an empty field returns 0.
    EXPECT_EQ(run(), c.field[0] != '\0' ? 1 : 0) << "OK with an empty field chooses nothing";
    EXPECT_STREQ(file_, c.field);
    EXPECT_STREQ(path_, c.path);
}

const PickCase kPicks[] = {
    {"a name that fits is shown whole", "games\\*.trp", {"v1.2.trp"}, {"v1.2.trp"}, false, nullptr, "v1.2.trp",
     "games\\v1.2.trp"},
    {"a ten-letter name is shown without its extension", "games\\*.trp", {"abcdefghij.trp"}, {"abcdefghij.trp"},
     false, nullptr, "abcdefghij", "games\\abcdefghij.trp"},
    {"the same picked by its key", "games\\*.trp", {"abcdefghij.trp"}, {"abcdefghij.trp"}, true, nullptr,
     "abcdefghij", "games\\abcdefghij.trp"},
    {"a longer name is cut to the field", "games\\*.trp", {"averyveryverylongname.trp"},
     {"averyveryverylongname.trp"}, false, nullptr, "averyveryver", "games\\averyveryverylongname.trp"},
    {"a long name without an extension", "games\\*", {"abcdefghijklmnop"}, {"abcdefghijklmnop"}, false, nullptr,
     "abcdefghijkl", "games\\abcdefghijklmnop"},
    {"two names the field shows alike, the second picked", "games\\*.trp",
     {"abcdefghijkl.trp", "abcdefghijklmn.trp"}, {"abcdefghijkl.trp", "abcdefghijklmn.trp"}, true, nullptr,
     "abcdefghijkl", "games\\abcdefghijklmn.trp"},
    {"two names the field shows alike, the first picked", "games\\*.trp",
     {"abcdefghijkl.trp", "abcdefghijklmn.trp"}, {"abcdefghijklmn.trp", "abcdefghijkl.trp"}, true, nullptr,
     "abcdefghijkl", "games\\abcdefghijkl.trp"},
    {"an edited pick is the name typed", "games\\*.trp", {"abcdefghijklmn.trp"}, {"abcdefghijklmn.trp"}, true, "x",
     "xbcdefghijkl", "games\\xbcdefghijkl"},
    {"an empty slot empties the field", "games\\*.trp", {"abcdefghijklmn.trp"}, {"abcdefghijklmn.trp", ""}, false,
     nullptr, "", "games\\"},
};
INSTANTIATE_TEST_SUITE_P(FileRequester, PickingASlot, testing::ValuesIn(kPicks), CaseName());

// The longest drawer the field takes and the longest name a directory lists come back whole.
TEST_F(FileRequester, TheLongestDrawerAndListedNameComeBackWhole) {
    // The directory plus "\*.trp" (six characters) fills the drawer field up to its terminator.
    const std::string dir(DRAWER_FIELD_SIZE - 1 - 6, 'd');  // the drawer ends in \*.trp
    // 251 + 4 gives a 255-character name, the usual NAME_MAX on POSIX systems.
    const std::string name = std::string(251, 'n') + ".trp";
    fs::remove_all(dir);
    fs::create_directory(dir);
    make_file(dir + "/" + name);
    std::strcpy(g_game_file_pattern, (dir + "\\*.trp").c_str());
    ASSERT_EQ(std::strlen(g_game_file_pattern), static_cast<size_t>(DRAWER_FIELD_SIZE - 1));
    headless_script(100, HEADLESS_KEY, 13);
    // ';' copies slot 0, the first Enter ends the field and the second accepts.
    headless_script_text(300, ";\r\r");
    const char* lines[] = {"Load a game:", nullptr};
    ask_game_file_name(lines);
    fs::remove_all(dir);
    // The final .trp is taken off, but the rest of the long name stays whole.
    EXPECT_EQ(std::string(g_game_file_name), dir + "\\" + std::string(251, 'n'));
    // The field shows the first twelve characters.
    EXPECT_STREQ(g_file_name_field, "nnnnnnnnnnnn");
}

TEST_F(FileRequester, TheScreenAndTheGadgetListComeBack) {
    fill_frame(9);
    // This stands for a gadget of the caller that the requester must leave in the list.
    Gadget mine = {nullptr, 0,       0,       5,       5, GADGET_HIGHLIGHT_BOX, 0, GADGET_BUTTON,
                   nullptr, nullptr, nullptr, nullptr, 1};
    gadget_add(&mine);
    headless_script_click(100, CANCEL_X, CANCEL_Y);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(g_gadget_list, &mine);
    // The whole screen is 9 again after the requester closes.
    EXPECT_EQ(count_colour(0, 0, 319, 199, 9), SCREEN_BYTES);
    // What the window last showed was the requester: its frame, fill and title row.
    EXPECT_EQ(shown_pixel(3, 9), 15);
    EXPECT_EQ(shown_pixel(316, 117), 15);
    EXPECT_EQ(shown_pixel(5, 115), 7);
    EXPECT_EQ(shown_pixel(59, 84), 2) << "the file field's border";
    EXPECT_EQ(shown_pixel(300, 95), 2);
}

struct NameCase {
    const char* what;
    const char* pattern;
    const char* disk_file;  // chosen from slot 0 when given, else the name is typed
    const char* typed;
    const char* name;
};

class AskGameFileName : public FileRequester, public testing::WithParamInterface<NameCase> {};

// The field's "stale" text and command 5 are set beforehand, so the test shows that
// ask_game_file_name clears both.
TEST_P(AskGameFileName, TakesOnlyAFinalTrpOff) {
    const NameCase& c = GetParam();
    std::strcpy(g_game_file_pattern, c.pattern);
    std::strcpy(g_file_name_field, "stale");
    if (c.disk_file != nullptr) {
        fs::create_directories(fs::path(c.disk_file).parent_path());
        make_file(c.disk_file);
    }
    headless_script(100, HEADLESS_KEY, 13);  // the drawer field ends; the file field is active
    // A chosen name is copied with ';'; otherwise the name is typed. Two Enters end the field and
    // accept.
    std::string keys = c.disk_file != nullptr ? ";\r\r" : std::string(c.typed) + "\r\r";
    headless_script_text(300, keys.c_str());
    const char* lines[] = {"Save a game:", nullptr};
    g_command = 5;
    ask_game_file_name(lines);
    EXPECT_STREQ(g_game_file_name, c.name);
    EXPECT_EQ(g_command, 0);
    // Some cases make my.dir, which TearDown does not remove.
    fs::remove_all("my.dir");
}

const NameCase kNameCases[] = {
    {"a typed name", "games\\*.trp", nullptr, "voyage", "games\\voyage"},
    {"a chosen name loses its extension", "games\\*.trp", "games/v1.trp", nullptr, "games\\v1"},
    {"a chosen name longer than the field", "games\\*.trp", "games/abcdefghij.trp", nullptr, "games\\abcdefghij"},
    {"a chosen name with two dots", "games\\*.trp", "games/a.b.trp", nullptr, "games\\a.b"},
    {"an extension in capitals", "games\\*.trp", "games/SAVE1.TRP", nullptr, "games\\SAVE1"},
    {"only the last trp", "games\\*.trp", "games/v1.trp.trp", nullptr, "games\\v1.trp"},
    {"a directory with a dot", "my.dir\\*.trp", "my.dir/voyage.trp", nullptr, "my.dir\\voyage"},
    {"a typed name in a directory with a dot", "my.dir\\*.trp", nullptr, "x", "my.dir\\x"},
    {"another extension stays", "my.dir\\*", "my.dir/game.sav", nullptr, "my.dir\\game.sav"},
};
INSTANTIATE_TEST_SUITE_P(FileRequester, AskGameFileName, testing::ValuesIn(kNameCases), CaseName());

// An empty lines array gives the requester no title.
TEST_F(FileRequester, CancellingAskGameFileNameEmptiesTheNameAndAMissingTitleIsDashes) {
    std::strcpy(g_game_file_name, "games\\old");
    std::strcpy(g_game_file_pattern, "games\\*.trp");
    headless_script(100, HEADLESS_KEY, 13);
    headless_script(300, HEADLESS_KEY, 13);
    // With no field active, 'c' cancels.
    headless_script(500, HEADLESS_KEY, 'c');
    const char* lines[] = {nullptr};
    ask_game_file_name(lines);
    EXPECT_STREQ(g_game_file_name, "");
    EXPECT_STREQ(g_file_name_field, "") << "the field was emptied first";
    EXPECT_STREQ(g_game_file_pattern, "games\\*.trp") << "the drawer text stays for the next request";
}

}  // namespace
