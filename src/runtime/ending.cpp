// Ending and its save; a report that cannot be written does not undo the save.
#include "runtime/ending.h"

#include "engine/translate.h"
#include "runtime/console.h"
#include "runtime/game_objects.h"
#include "runtime/sounds.h"
#include "runtime/report.h"
#include "runtime/save_load.h"

namespace zemra {

void ShowEnding() {
  ShowImage("end.bmp");
  ShowTopPanel(Control::PanelMainImage);
  AddMainText(TrView("クリアです。"));
  AddCommand(TrView("セーブ"), SaveAtEnding);
  AddCommand(TrView("終"), TerminateGame);
}

void SaveAtEnding() {
  if (SaveGame()) {
    PlayWave(Sound::Popon);
    AddMainText(TrView("セーブしました。"));
    AddCommand(TrView("終"), TerminateGame);
    if (!WriteReport()) AddMainText(TrView(kReportFailedText));
  } else {
    PlayWave(Sound::Bub);
    AddMainText(TrView("セーブ出来ませんでした。"));
    AddCommand(TrView("リトライ"), SaveAtEnding);
    AddCommand(TrView("あきらめる"), ShowEnding);
  }
}

}  // namespace zemra
