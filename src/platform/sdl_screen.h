#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/fonts.h"
#include "shell/services.h"
#include "ui/paint.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// The program's one window: borderless and full-screen (or a plain 1024 x 768 window), showing
// the 1024 x 768 canvas scaled to the screen with its aspect kept. It also lists and switches
// the display modes, which on SDL belong to a full-screen window.
//
// The canvas is drawn in software. Where it fits the window pixel for pixel it lies in the
// window's own framebuffer; otherwise it is kept apart and scaled smoothly into it. Either way
// a new picture is painted and sent to the screen only where it differs from the last one.
class SdlScreen : public shell::DisplayModes {
 public:
  // `mediaFolder` is where picture paths of the controls are found.
  SdlScreen(std::string mediaFolder, bool windowed);
  ~SdlScreen() override;
  bool Open();  // false with a warning when no window can be made
  // Makes ready, on a thread of its own, the fonts, texts and pictures that these steps need,
  // so that the first picture finds them: the program's first screen is prepared while the
  // window opens and the first fills are painted.
  void Preload(std::vector<ui::DrawOp> ops);

  // Shows the picture the steps paint: repaints the parts where they differ from the steps
  // shown last and sends only those to the screen. Returns how many window pixels were sent.
  std::int64_t Show(std::vector<ui::DrawOp> ops);
  // Paints the whole canvas without sending it to the screen, for pictures made off screen.
  void Draw(const std::vector<ui::DrawOp>& ops);
  // The window has lost its picture (it was covered): the next Show sends all of it again.
  void Resend() { sendAll_ = true; }
  // The window may have changed its size: the next Show finds its framebuffer anew and paints
  // and sends everything.
  void Invalidate() {
    windowSurface_ = nullptr;
    repaintAll_ = sendAll_ = true;
  }

  // A point of the window in canvas pixels; false in the bars beside the canvas.
  bool ToCanvas(int windowX, int windowY, int& x, int& y);
  SDL_Window* window() { return window_; }
  // Reads the canvas back (pixels as 0xRRGGBB, row by row).
  std::vector<std::uint32_t> ReadCanvas();
  // Reads the whole window as it was last sent, bars included (0xRRGGBB, row by row).
  std::vector<std::uint32_t> ReadWindow(int& width, int& height);
  // The same into a buffer of the caller's: one that is read again and again is not made,
  // zeroed and given back at every reading.
  void ReadCanvas(std::vector<std::uint32_t>& px);
  void ReadWindow(std::vector<std::uint32_t>& px, int& width, int& height);
  // Where the canvas lies in the window.
  void CanvasArea(int& x, int& y, int& w, int& h);

  // Looks for font files in these folders only, best first (before the first text is drawn).
  void SetFontFolders(std::vector<std::string> folders) { fontFolders_ = std::move(folders); }

  // The memory the caches of texts and of pictures hold now, in bytes.
  size_t textCacheBytes() const { return textBytes_; }
  size_t pictureCacheBytes() const { return pictureBytes_; }
  // The pictures held, in the program's path form.
  std::vector<std::string> pictures() const;
  // Lets go of every picture and text the picture shown last does not draw: a screen left for
  // good takes its media with it.
  void ReleaseUnshown();

  bool ReadCurrent(shell::ScreenMode& mode) override;
  bool Enumerate(int i, shell::ScreenMode& mode) override;
  bool Change(const shell::ScreenMode& mode) override;

 private:
  struct TextLine {
    SDL_Surface* surface;  // null for an empty line
    int width, height;
  };
  struct TextBlock {
    std::vector<TextLine> lines;
    int lineHeight = 0;
  };
  struct Picture {
    // As the file holds it: a GIF keeps its palette and its transparent colour, a quarter of
    // the memory of the same picture in 32 bits. Null when the file cannot be read.
    SDL_Surface* surface = nullptr;
    // The picture drawn at another size, made once: a scaled copy cut off at a clip would be
    // sampled differently from a whole one, and a part repainted must match the whole.
    std::map<std::pair<int, int>, SDL_Surface*> sizes;
    SDL_Surface* translucent = nullptr;  // a picture with a palette in 32 bits, to be drawn greyed
    size_t bytes = 0;  // of all its surfaces
    // The whole picture's size. A picture with an alpha channel keeps only the part that is not
    // clear, which lies at (left, top) of the whole: a layer of a scene, mostly clear, costs
    // the memory and the drawing of its visible part alone.
    int width = 0, height = 0, left = 0, top = 0;
  };
  // One face per font file, set to the size of the text at hand: a face per size would read
  // and hold the same file again for every size.
  struct Face {
    std::unique_ptr<FontBytes> file;
    TTF_Font* font = nullptr;
    int size = 0;
  };

  void Ready();
  bool Refill(bool changed);
  void StartLibraries();
  bool Bind();
  void Repaint(const std::vector<ui::DrawOp>& ops, const ui::Rect& area);
  std::int64_t Send(const std::vector<ui::Rect>& areas, bool all);
  void Transfer(const ui::Rect& canvasPart, SDL_Rect& windowPart);
  ui::Rect Extent(const ui::DrawOp& op);

  TTF_Font* FontOf(const ui::Font& font);
  // Opens a font file once; false when it cannot be read or draws nothing.
  bool OpenFace(const std::string& file, int size);
  Picture& PictureOf(const std::string& path);
  Picture ReadPicture(const std::string& file, std::string& error);
  Picture& Keep(const std::string& path, Picture p, const std::string& error);
  // Reads the pictures the steps draw that are not held yet, several at once on threads of
  // their own: a game screen that opens with many large pictures waits for them together,
  // not one after another.
  void ReadPictures(const std::vector<ui::DrawOp>& ops);
  static void TrimClearEdges(Picture& p);
  static SDL_Surface* WholeBlending(const Picture& p);
  SDL_Surface* PictureAt(const ui::DrawOp& op, SDL_Rect& dst);
  TextBlock& Text(const ui::DrawOp& op);
  int TextTop(const ui::DrawOp& op, const TextBlock& b) const;
  int TextLeft(const ui::DrawOp& op, int lineWidth) const;
  void DrawPicture(const ui::DrawOp& op);
  void DrawText(const ui::DrawOp& op);
  void DrawCircle(const ui::DrawOp& op, const SDL_Rect& clip);
  void DrawLine(const ui::DrawOp& op, const SDL_Rect& clip);
  void DrawBevel(const ui::DrawOp& op);
  void Fill(int x, int y, int w, int h, ui::Color c);
  void FlushTextCache();
  // Frees the pictures the screen no longer shows once they hold more than a budget of memory:
  // those of a game that was left go, those of the screen shown stay.
  void TrimPictures(const std::vector<ui::DrawOp>& shown);
  void DropPictures(const std::vector<ui::DrawOp>& shown);
  static std::string TextKey(const ui::DrawOp& op);

  std::thread preload_;
  bool librariesStarted_ = false;
  bool hasText_ = false, hasPictures_ = false;
  std::string mediaFolder_;
  bool windowed_;
  int display_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Surface* windowSurface_ = nullptr;  // as last bound; SDL owns it
  void* windowPixels_ = nullptr;
  int windowW_ = 0, windowH_ = 0;
  SDL_Surface* canvas_ = nullptr;  // the canvas kept apart, when it is scaled
  SDL_Surface* target_ = nullptr;  // what the steps paint: canvas_ or a view of the window's pixels
  bool direct_ = false;            // target_ views the window's pixels
  SDL_Renderer* shapes_ = nullptr; // draws circles and slanted lines into target_
  int areaX_ = 0, areaY_ = 0, areaW_ = 0, areaH_ = 0;
  bool repaintAll_ = true, sendAll_ = true;
  bool windowHolds_ = false;       // the window's framebuffer holds the whole picture last sent
  std::vector<ui::DrawOp> shown_;

  std::map<std::string, Picture> pictures_;
  std::set<std::string> reported_;
  std::map<std::pair<std::string, bool>, std::string> fontFiles_;  // by family and boldness
  std::vector<std::string> fontFolders_;                               // none: the system's
  std::map<std::string, Face> faces_;                                  // by file
  std::map<std::string, TextBlock> texts_;
  size_t textBytes_ = 0, pictureBytes_ = 0;
};

}  // namespace platform
