#include "ui/game_file_name.h"

#include <cctype>
#include <cstring>

#include "ui/input_poll.h"

char g_file_name_field[FILE_FIELD_SIZE] = "";
char g_game_file_pattern[GAME_FILE_PATTERN_SIZE] = "";
char g_game_file_name[GAME_FILE_NAME_SIZE] = "";

namespace {

constexpr char kExtension[] = ".trp";
constexpr size_t kExtensionLength = sizeof kExtension - 1;
// Any path the requester returns fits whole, and so does that path with the ending put back.
static_assert(sizeof g_game_file_name >= FILE_REQUESTER_PATH_SIZE + kExtensionLength);

// True when the path ends in ".trp" in any case, as the file layer matches names.
bool ends_in_extension(const char* path, size_t n) {
    if (n < kExtensionLength) return false;
    const char* end = path + n - kExtensionLength;
    for (size_t i = 0; i < kExtensionLength; ++i)
        if (std::tolower(static_cast<unsigned char>(end[i])) != kExtension[i]) return false;
    return true;
}

}  // namespace

void ask_game_file_name(TextLines lines) {
    const char* title = lines != nullptr && lines[0] != nullptr ? lines[0] : "---";
    g_file_name_field[0] = '\0';
    char path[FILE_REQUESTER_PATH_SIZE];
    if (file_requester(title, g_file_name_field, g_game_file_pattern, path) != 0) {
        // Only the game files' own ending comes off, since the callers put it back; any other dot
        // in a folder or file name is part of that name ("games.old\v1.2.trp" is "games.old\v1.2").
        size_t n = std::strlen(path);
        if (ends_in_extension(path, n)) n -= kExtensionLength;
        std::memcpy(g_game_file_name, path, n);
        g_game_file_name[n] = '\0';
    } else {
        g_game_file_name[0] = '\0';
    }
    g_command = 0;
}
