// The host of a replay that only checks digests: the digest comes from the
// core's own state, so nothing the core shows needs to land anywhere.
#pragma once

#include "host/host.h"

namespace zemra {

class QuietHost final : public Host {
 public:
  void SetVisible(Control, bool) override {}
  void SetText(Control, std::string_view) override {}
  void SetColor(Control, Rgb) override {}
  void SetFontColor(Control, Rgb) override {}
  // Whether a picture could be read changes no digest: none is opened.
  bool LoadPicture(std::string_view) override { return true; }
  void DrawBitmap(Control, const TVorbBitmap&) override {}
  void TitleFrameChanged(const FrameOnDemand&) override {}
  void DrawText(TVorbBitmap&, int, int, std::string_view, const BitmapFont&) override {}
  void FocusNameEdit() override {}
  void ShowMessage(std::string_view) override {}
  // The answer is the recording's next input, applied inside the one that asked.
  void ShowQuestion(std::string_view) override {}
  void PlaySound(std::string_view, bool) override {}
  void StopSound() override {}
  void Beep() override {}
  void Terminate() override {}
  // Texts are never read, so the console's are never drawn.
  bool DrawsWhenRead() const override { return true; }
};

}  // namespace zemra
