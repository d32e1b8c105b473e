#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "shell/services.h"
#include "ui/paint.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// The program's one window: borderless and full-screen (or a plain 1024 x 768 window), showing
// the 1024 x 768 canvas scaled to the screen with its aspect kept. It also lists and switches
// the display modes, which on SDL belong to a full-screen window.
class SdlScreen : public shell::DisplayModes {
 public:
  // `mediaFolder` is where picture paths of the controls are found.
  SdlScreen(std::string mediaFolder, bool windowed);
  ~SdlScreen() override;
  bool Open();  // false with a warning when no window can be made

  // Draws the canvas; Present then shows it scaled to the window with its aspect kept.
  void Draw(const std::vector<ui::DrawOp>& ops);
  void Present();
  // A point of the window in canvas pixels; false in the bars beside the canvas.
  bool ToCanvas(int windowX, int windowY, int& x, int& y);
  SDL_Renderer* renderer() { return renderer_; }
  SDL_Window* window() { return window_; }
  // Reads the canvas back (pixels as 0xRRGGBB, row by row).
  std::vector<std::uint32_t> ReadCanvas();
  // Where the canvas lies in the window.
  void CanvasArea(int& x, int& y, int& w, int& h);

  bool ReadCurrent(shell::ScreenMode& mode) override;
  bool Enumerate(int i, shell::ScreenMode& mode) override;
  bool Change(const shell::ScreenMode& mode) override;

 private:
  struct TextBlock {
    std::vector<std::tuple<SDL_Texture*, int, int>> lines;  // texture, width, height
    int lineHeight = 0;
  };
  TTF_Font* FontOf(const ui::Font& font);
  SDL_Texture* Picture(const std::string& path);
  TextBlock& Text(const ui::DrawOp& op);
  void DrawPicture(const ui::DrawOp& op);
  void DrawText(const ui::DrawOp& op);
  void DrawCircle(const ui::DrawOp& op);
  void DrawLine(const ui::DrawOp& op);
  void FlushTextCache();

  std::string mediaFolder_;
  bool windowed_;
  int display_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* canvas_ = nullptr;  // 1024 x 768; scaled smoothly to the screen
  std::map<std::string, SDL_Texture*> pictures_;
  std::set<std::string> reported_;
  std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts_;
  std::map<std::string, TextBlock> texts_;
};

}  // namespace platform
