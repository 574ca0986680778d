// Plays a scripted run through zemra6-text in the given folder and leaves its
// recording and save there, for the page's tests to play again: with the
// queued lucky rolls to the ending and its save, or on the seed's own luck.
// usage: zemra_scripted_run FOLDER SEED lucky|plain ACTION_LIMIT [ja|en] [-- OPTION...]
// (the options after "--" go to zemra6-text)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/scripted_player.h"

int main(int argc, char** argv) {
  int given = argc;
  std::vector<std::string> more;
  for (int i = 5; i < argc; ++i) {
    if (std::string(argv[i]) != "--") continue;
    given = i;
    more.assign(argv + i + 1, argv + argc);
    break;
  }
  const auto language = given == 6 ? zemra::ParseLanguage(argv[5]) : zemra::Language::kJapanese;
  if ((given != 5 && given != 6) || !language) {
    std::fprintf(stderr, "usage: zemra_scripted_run FOLDER SEED lucky|plain ACTION_LIMIT [ja|en] [-- OPTION...]\n");
    return 2;
  }
  zemra::testing::ScriptedPlayer player(argv[1], std::atoi(argv[2]), std::string(argv[3]) == "lucky", *language, more);
  const zemra::testing::RunFigures figures = player.Play(std::atoi(argv[4]));
  std::printf("%d actions, %d battles, ending %d\n", figures.actions, figures.battles, figures.reached_ending ? 1 : 0);
  return 0;
}
