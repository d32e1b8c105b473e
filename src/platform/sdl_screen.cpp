#include "platform/sdl_screen.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/bare_x11.h"
#include "platform/fonts.h"
#include "platform/memory.h"
#include "platform/sdl_libraries.h"
#include "platform/startup_trace.h"
#include "shell/log.h"
#include "shell/module1.h"
#include "ui/text_wrap.h"

namespace platform {

namespace {

constexpr size_t kTextCacheLimit = 600;
// The pixels the caches of texts and pictures may hold: counted in bytes, since one long text
// or one large picture can weigh as much as hundreds of small ones.
constexpr size_t kTextCacheBytes = 16u << 20;
constexpr size_t kPictureCacheBytes = 32u << 20;

size_t BytesOf(const SDL_Surface* s) { return s ? static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h) : 0; }
constexpr ui::Rect kWholeCanvas{0, 0, ui::kCanvasWidth, ui::kCanvasHeight};

SDL_Rect ToSdl(const ui::Rect& r) { return {r.left, r.top, r.width, r.height}; }
bool Empty(const ui::Rect& r) { return r.width <= 0 || r.height <= 0; }

SDL_Color ToSdlColor(ui::Color c) {
  return {static_cast<Uint8>((c >> 16) & 0xFF), static_cast<Uint8>((c >> 8) & 0xFF),
          static_cast<Uint8>(c & 0xFF), 255};
}

SDL_Vertex Vertex(float x, float y, ui::Color c) {
  SDL_Vertex v{};
  v.position = {x, y};
  v.color = ToSdlColor(c);
  return v;
}

// Pixels whose red, green and blue lie where the canvas keeps them, so rows copy and blend
// as plain 32-bit words.
bool CanvasLayout(const SDL_PixelFormat* f) {
  return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF;
}

// The mix of two pixels, `f` of 256 parts taken from `b`.
inline Uint32 Mix(Uint32 a, Uint32 b, Uint32 f) {
  const Uint32 g = 256 - f;
  const Uint32 rb = (((a & 0xFF00FF) * g + (b & 0xFF00FF) * f) >> 8) & 0xFF00FF;
  const Uint32 gg = (((a & 0x00FF00) * g + (b & 0x00FF00) * f) >> 8) & 0x00FF00;
  return 0xFF000000u | rb | gg;
}

// Where a pixel of the scaled picture samples the canvas: the canvas pixel and how far (of
// 256) towards the next one, for each of `count` pixels from `first` along a side that is
// `shown` pixels long on the screen and `size` on the canvas.
void Samples(int first, int count, int shown, int size, std::vector<int>& at, std::vector<Uint32>& frac) {
  at.resize(static_cast<size_t>(count));
  frac.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::int64_t u = first + i;
    std::int64_t s = ((2 * u + 1) * size * 65536) / (2 * std::int64_t{shown}) - 32768;
    s = std::clamp<std::int64_t>(s, 0, std::int64_t{size - 1} * 65536);
    at[static_cast<size_t>(i)] = static_cast<int>(s >> 16);
    frac[static_cast<size_t>(i)] = static_cast<Uint32>((s >> 8) & 0xFF);
  }
}

// One canvas row mixed across: each window pixel of the part from its two canvas pixels.
void MixAcross(const Uint32* row, int rowWidth, const std::vector<int>& xs, const std::vector<Uint32>& fx, Uint32* out) {
  const size_t n = xs.size();
  for (size_t i = 0; i < n; ++i) {
    const int x0 = xs[i], x1 = std::min(x0 + 1, rowWidth - 1);
    out[i] = Mix(row[x0], row[x1], fx[i]);
  }
}

// Two rows mixed across, mixed down: `v` of 256 parts taken from `below`. Plain loops over
// arrays, which the compiler turns into vector instructions.
void MixDown(const Uint32* above, const Uint32* below, Uint32 v, int n, Uint32* out) {
  const Uint32 g = 256 - v;
  for (int i = 0; i < n; ++i) {
    const Uint32 a = above[i], b = below[i];
    const Uint32 rb = (((a & 0xFF00FF) * g + (b & 0xFF00FF) * v) >> 8) & 0xFF00FF;
    const Uint32 gg = (((a & 0x00FF00) * g + (b & 0x00FF00) * v) >> 8) & 0x00FF00;
    out[i] = 0xFF000000u | rb | gg;
  }
}

// The same window pixel always comes from the same canvas pixels, so a part scaled alone
// matches the whole scaled at once. Each canvas row is mixed across once and kept while the
// window rows that sample it are made: a window row takes two canvas rows, and a canvas row
// serves one to three window rows.
void ScaleRows(const SDL_Surface* canvas, Uint8* out, int outPitch, int areaW, int areaH, const SDL_Rect& part) {
  std::vector<int> xs, ys;
  std::vector<Uint32> fx, fy;
  Samples(part.x, part.w, areaW, canvas->w, xs, fx);
  Samples(part.y, part.h, areaH, canvas->h, ys, fy);
  const auto* pixels = static_cast<const Uint8*>(canvas->pixels);
  auto rowOf = [&](int y) { return reinterpret_cast<const Uint32*>(pixels + static_cast<size_t>(y) * canvas->pitch); };
  std::vector<Uint32> first(static_cast<size_t>(part.w)), second(static_cast<size_t>(part.w));
  Uint32 *above = first.data(), *below = second.data();
  int aboveRow = -1, belowRow = -1;
  for (int j = 0; j < part.h; ++j) {
    const int y0 = ys[static_cast<size_t>(j)], y1 = std::min(y0 + 1, canvas->h - 1);
    if (aboveRow != y0) {
      if (belowRow == y0) {
        std::swap(above, below);
        std::swap(aboveRow, belowRow);
      } else {
        MixAcross(rowOf(y0), canvas->w, xs, fx, above);
        aboveRow = y0;
      }
    }
    if (belowRow != y1) {
      MixAcross(rowOf(y1), canvas->w, xs, fx, below);
      belowRow = y1;
    }
    MixDown(above, below, fy[static_cast<size_t>(j)], part.w,
            reinterpret_cast<Uint32*>(out + static_cast<size_t>(j) * outPitch));
  }
}

// A large part is scaled in two halves at once, one on a thread of its own: a whole scaled
// frame is most of the work of the first picture on a screen larger than the canvas.
void ScalePart(const SDL_Surface* canvas, Uint8* out, int outPitch, int areaW, int areaH, const SDL_Rect& part) {
  constexpr std::int64_t kWorthAThread = 256 * 1024;  // window pixels
  if (std::int64_t{part.w} * part.h < kWorthAThread || std::thread::hardware_concurrency() < 2) {
    ScaleRows(canvas, out, outPitch, areaW, areaH, part);
    return;
  }
  const SDL_Rect top{part.x, part.y, part.w, part.h / 2};
  const SDL_Rect bottom{part.x, part.y + top.h, part.w, part.h - top.h};
  std::thread helper([&] { ScaleRows(canvas, out, outPitch, areaW, areaH, top); });
  ScaleRows(canvas, out + static_cast<size_t>(top.h) * outPitch, outPitch, areaW, areaH, bottom);
  helper.join();
}

// A picture in 32 bits that blends, its transparent colour turned into clear pixels.
SDL_Surface* Blending(SDL_Surface* picture) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  if (s) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  return s;
}

// The largest 4:3 area that fits a window of `ow` x `oh`, centred: bars left and right or above
// and below.
void Letterbox(int ow, int oh, int& x, int& y, int& w, int& h) {
  if (ow * ui::kCanvasHeight > oh * ui::kCanvasWidth) {
    h = oh;
    w = oh * ui::kCanvasWidth / ui::kCanvasHeight;
  } else {
    w = ow;
    h = ow * ui::kCanvasHeight / ui::kCanvasWidth;
  }
  x = (ow - w) / 2;
  y = (oh - h) / 2;
}

}  // namespace

SdlScreen::SdlScreen(std::string mediaFolder, bool windowed)
    : mediaFolder_(std::move(mediaFolder)), windowed_(windowed) {}

SdlScreen::~SdlScreen() {
  if (preload_.joinable()) preload_.join();
  FlushTextCache();
  for (auto& [path, p] : pictures_) {
    for (auto& [size, s] : p.sizes) SDL_FreeSurface(s);
    SDL_FreeSurface(p.translucent);
    SDL_FreeSurface(p.surface);
  }
  for (auto& [file, face] : faces_)
    if (face.font) Ttf()->TTF_CloseFont(face.font);
  if (shapes_) SDL_DestroyRenderer(shapes_);
  if (direct_) SDL_FreeSurface(target_);
  SDL_FreeSurface(canvas_);
  // Destroying the full-screen window gives the display its desktop mode back.
  if (window_) SDL_DestroyWindow(window_);
  if (hasText_) Ttf()->TTF_Quit();
  if (hasPictures_) Image()->IMG_Quit();
}

void SdlScreen::StartLibraries() {
  if (librariesStarted_) return;
  librariesStarted_ = true;
  if (!Ttf())
    shell::Log::Warn(std::string("warning: no text: cannot load SDL_ttf: ") + SDL_GetError());
  else if (Ttf()->TTF_Init() != 0)
    shell::Log::Warn(std::string("warning: no text: ") + SDL_GetError());
  else
    hasText_ = true;
  if (!Image()) {
    shell::Log::Warn(std::string("warning: no pictures: cannot load SDL_image: ") + SDL_GetError());
  } else {
    Image()->IMG_Init(IMG_INIT_PNG);
    hasPictures_ = true;
  }
}

void SdlScreen::Preload(std::vector<ui::DrawOp> ops) {
  if (preload_.joinable()) preload_.join();
  preload_ = std::thread([this, ops = std::move(ops)] {
    StartLibraries();
    for (const ui::DrawOp& op : ops) {
      SDL_Rect dst;
      if (op.type == ui::DrawOp::Type::Text) Text(op);
      if (op.type == ui::DrawOp::Type::Picture) PictureAt(op, dst);
    }
    TraceStartup("prepared");
  });
}

// The caches belong to the preloading thread until it ends; the screen's own thread waits for
// it here, at the first text or picture it draws, having painted what comes before meanwhile.
void SdlScreen::Ready() {
  if (preload_.joinable() && std::this_thread::get_id() != preload_.get_id()) preload_.join();
  StartLibraries();
}

bool SdlScreen::Open() {
  // The program is the whole screen while it runs; it has no business in the task bar.
  Uint32 flags = SDL_WINDOW_SKIP_TASKBAR |
                 (windowed_ ? SDL_WINDOW_RESIZABLE : (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS));
  // A full-screen window starts smaller than any screen: SDL waits for the window manager to
  // resize it, which it would wait for in vain on a 1024 x 768 screen.
  const int w = windowed_ ? ui::kCanvasWidth : 640, h = windowed_ ? ui::kCanvasHeight : 480;
  window_ = SDL_CreateWindow("Tulimora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    shell::Log::Warn(std::string("error: cannot open a window: ") + SDL_GetError());
    return false;
  }
  display_ = std::max(0, SDL_GetWindowDisplayIndex(window_));
  FillScreenWithoutWindowManager(window_);
  if (!Bind()) {
    shell::Log::Warn(std::string("error: cannot draw in the window: ") + SDL_GetError());
    return false;
  }
  SDL_ShowCursor(SDL_ENABLE);
  return true;
}

// Follows the window's framebuffer, which SDL makes anew when the window changes its size.
bool SdlScreen::Bind() {
  SDL_Surface* ws = SDL_GetWindowSurface(window_);
  if (!ws) return false;
  if (ws == windowSurface_ && ws->pixels == windowPixels_ && ws->w == windowW_ && ws->h == windowH_ && shapes_)
    return true;
  windowSurface_ = ws;
  windowPixels_ = ws->pixels;
  windowW_ = ws->w;
  windowH_ = ws->h;
  Letterbox(windowW_, windowH_, areaX_, areaY_, areaW_, areaH_);
  if (shapes_) SDL_DestroyRenderer(shapes_);
  shapes_ = nullptr;
  if (direct_) SDL_FreeSurface(target_);
  target_ = nullptr;
  direct_ = areaW_ == ui::kCanvasWidth && areaH_ == ui::kCanvasHeight && CanvasLayout(ws->format);
  if (direct_) {
    SDL_FreeSurface(canvas_);
    canvas_ = nullptr;
    auto* origin = static_cast<Uint8*>(ws->pixels) + static_cast<size_t>(areaY_) * ws->pitch + areaX_ * 4;
    target_ = SDL_CreateRGBSurfaceWithFormatFrom(origin, ui::kCanvasWidth, ui::kCanvasHeight, 32, ws->pitch,
                                                 ws->format->format);
  } else {
    if (!canvas_) {
      canvas_ = SDL_CreateRGBSurfaceWithFormat(0, ui::kCanvasWidth, ui::kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
      if (canvas_) SDL_SetSurfaceBlendMode(canvas_, SDL_BLENDMODE_NONE);
    }
    target_ = canvas_;
  }
  if (target_) shapes_ = SDL_CreateSoftwareRenderer(target_);
  if (shapes_) SDL_SetRenderDrawBlendMode(shapes_, SDL_BLENDMODE_BLEND);
  repaintAll_ = sendAll_ = true;
  windowHolds_ = false;
  return shapes_ != nullptr;
}

// ---- display modes

bool SdlScreen::ReadCurrent(shell::ScreenMode& mode) {
  SDL_DisplayMode m;
  if (SDL_GetCurrentDisplayMode(display_, &m) != 0) return false;
  mode = {m.w, m.h, static_cast<std::int32_t>(SDL_BITSPERPIXEL(m.format))};
  return true;
}

bool SdlScreen::Enumerate(int i, shell::ScreenMode& mode) {
  SDL_DisplayMode m;
  if (i >= SDL_GetNumDisplayModes(display_) || SDL_GetDisplayMode(display_, i, &m) != 0) return false;
  mode = {m.w, m.h, static_cast<std::int32_t>(SDL_BITSPERPIXEL(m.format))};
  return true;
}

bool SdlScreen::Change(const shell::ScreenMode& mode) {
  if (!window_) return false;
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(display_, &desktop) == 0 && desktop.w == mode.width &&
      desktop.h == mode.height && static_cast<int>(SDL_BITSPERPIXEL(desktop.format)) == mode.bits)
    return Refill(SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0);
  for (int i = 0, n = SDL_GetNumDisplayModes(display_); i < n; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(display_, i, &m) != 0) continue;
    if (m.w != mode.width || m.h != mode.height ||
        static_cast<int>(SDL_BITSPERPIXEL(m.format)) != mode.bits)
      continue;
    if (SDL_SetWindowDisplayMode(window_, &m) != 0) return false;
    return Refill(SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0);
  }
  return false;
}

// A new display mode is a screen of another size, which the window fills anew.
bool SdlScreen::Refill(bool changed) {
  if (changed && FillScreenWithoutWindowManager(window_)) Invalidate();
  return changed;
}

// ---- resources

TTF_Font* SdlScreen::FontOf(const ui::Font& font) {
  const int size = FontPixels(font.points);
  auto [at, added] = fontFiles_.try_emplace({font.family, font.bold});
  if (added) {
    // The first file that opens and draws: a damaged one is named once and the next stands in.
    const auto files = fontFolders_.empty() ? FontFilesFor(font.family, font.bold)
                                            : FindFontFiles(fontFolders_, font.family, font.bold);
    for (const std::string& file : files)
      if (OpenFace(file, size)) {
        at->second = file;
        break;
      }
  }
  const auto it = faces_.find(at->second);
  if (it == faces_.end() || !it->second.font) {
    if (reported_.insert("font:" + font.family).second)
      shell::Log::Warn("warning: no font for \"" + font.family + "\"");
    return nullptr;
  }
  Face& face = it->second;
  if (face.size != size && Ttf()->TTF_SetFontSize(face.font, size) == 0) face.size = size;
  return face.font;
}

bool SdlScreen::OpenFace(const std::string& file, int size) {
  auto [it, added] = faces_.try_emplace(file);
  Face& face = it->second;
  if (!added || !hasText_) return face.font != nullptr;
  const TtfLibrary& ttf = *Ttf();
  face.file = std::make_unique<FontBytes>(file);
  if (face.file->data() && face.file->size() > 0)
    face.font = ttf.TTF_OpenFontRW(SDL_RWFromConstMem(face.file->data(), static_cast<int>(face.file->size())), 1, size);
  face.size = size;
  // A cut-off file may open and still have no glyphs to draw: a Czech letter is drawn to see.
  if (face.font) {
    SDL_Surface* sample = ttf.TTF_RenderUTF8_Blended(face.font, "Řž", SDL_Color{0, 0, 0, 255});
    bool inked = false;
    if (sample && SDL_LockSurface(sample) == 0) {
      for (int y = 0; y < sample->h && !inked; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sample->pixels) + y * sample->pitch);
        for (int x = 0; x < sample->w && !inked; ++x) inked = (row[x] & sample->format->Amask) != 0;
      }
      SDL_UnlockSurface(sample);
    }
    SDL_FreeSurface(sample);
    if (!inked) {
      ttf.TTF_CloseFont(face.font);
      face.font = nullptr;
    }
  }
  if (!face.font) {
    face.file.reset();
    shell::Log::Warn("warning: the font file " + file + " cannot be drawn with (damaged?); the next font stands in");
  }
  return face.font != nullptr;
}

// Reads a picture file; on any thread. A picture with an alpha channel blends, one with a
// transparent colour leaves it out, any other is copied.
SdlScreen::Picture SdlScreen::ReadPicture(const std::string& file, std::string& error) {
  Picture p;
  p.surface = Image()->IMG_Load(file.c_str());
  if (!p.surface) {
    error = SDL_GetError();
    return p;
  }
  p.width = p.surface->w;
  p.height = p.surface->h;
  TrimClearEdges(p);
  p.bytes = BytesOf(p.surface);
  return p;
}

SdlScreen::Picture& SdlScreen::Keep(const std::string& path, Picture p, const std::string& error) {
  if (!p.surface && hasPictures_)
    shell::Log::Warn("warning: cannot show the picture " + shell::LocalPath(mediaFolder_, path) + ": " + error);
  pictureBytes_ += p.bytes;
  return pictures_.emplace(path, std::move(p)).first->second;  // a missing picture is reported once
}

SdlScreen::Picture& SdlScreen::PictureOf(const std::string& path) {
  Ready();
  if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
  std::string error;
  return Keep(path, hasPictures_ ? ReadPicture(shell::LocalPath(mediaFolder_, path), error) : Picture{}, error);
}

void SdlScreen::ReadPictures(const std::vector<ui::DrawOp>& ops) {
  // While the first screen is being prepared its pictures are the preparing thread's.
  if (preload_.joinable()) return;
  StartLibraries();
  if (!hasPictures_) return;
  std::vector<std::string> missing;
  for (const ui::DrawOp& op : ops)
    if (op.type == ui::DrawOp::Type::Picture && !pictures_.count(op.picture) &&
        std::find(missing.begin(), missing.end(), op.picture) == missing.end())
      missing.push_back(op.picture);
  if (missing.size() < 2) return;
  std::vector<Picture> read(missing.size());
  std::vector<std::string> errors(missing.size());
  std::atomic<size_t> next{0};
  auto reader = [&] {
    for (size_t i; (i = next++) < missing.size();) read[i] = ReadPicture(shell::LocalPath(mediaFolder_, missing[i]), errors[i]);
  };
  const size_t helpers = std::min<size_t>(missing.size(), std::max(1u, std::thread::hardware_concurrency())) - 1;
  std::vector<std::thread> threads;
  // SDL keeps data of its own for each thread that calls it (its error text among it) and frees
  // it by itself only for the threads it started.
  for (size_t i = 0; i < helpers; ++i)
    threads.emplace_back([&reader] {
      reader();
      SDL_TLSCleanup();
    });
  reader();
  for (std::thread& t : threads) t.join();
  for (size_t i = 0; i < missing.size(); ++i) Keep(missing[i], std::move(read[i]), errors[i]);
}

void SdlScreen::TrimClearEdges(Picture& p) {
  SDL_Surface* s = p.surface;
  const SDL_PixelFormat* f = s->format;
  if (f->BytesPerPixel != 4 || !f->Amask || SDL_MUSTLOCK(s)) return;
  int left = s->w, right = -1, top = s->h, bottom = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
    int first = -1, last = -1;
    for (int x = 0; x < s->w; ++x)
      if (row[x] & f->Amask) {
        if (first < 0) first = x;
        last = x;
      }
    if (first < 0) continue;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  // A clear picture keeps one clear pixel; one that is mostly visible stays whole.
  if (right < 0) left = top = right = bottom = 0;
  const int w = right - left + 1, h = bottom - top + 1;
  if (std::int64_t{w} * h * 4 > std::int64_t{s->w} * s->h * 3) return;
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, f->format);
  if (!part) return;
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<Uint8*>(part->pixels) + static_cast<size_t>(y) * part->pitch,
                static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(top + y) * s->pitch + static_cast<size_t>(left) * 4,
                static_cast<size_t>(w) * 4);
  SDL_BlendMode mode;
  SDL_GetSurfaceBlendMode(s, &mode);
  SDL_SetSurfaceBlendMode(part, mode);
  SDL_FreeSurface(s);
  p.surface = part;
  p.left = left;
  p.top = top;
}

// The whole picture in 32 bits that blend, its clear edges put back where they were cut off.
SDL_Surface* SdlScreen::WholeBlending(const Picture& p) {
  SDL_Surface* part = Blending(p.surface);
  if (!part || (part->w == p.width && part->h == p.height)) return part;
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, p.width, p.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (whole) {
    SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
    SDL_Rect at{p.left, p.top, part->w, part->h};
    SDL_BlitSurface(part, nullptr, whole, &at);
    SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_BLEND);
  }
  SDL_FreeSurface(part);
  return whole;
}

// The picture of a step and where it lands; null when there is none.
SDL_Surface* SdlScreen::PictureAt(const ui::DrawOp& op, SDL_Rect& dst) {
  Picture& p = PictureOf(op.picture);
  if (!p.surface) return nullptr;
  const int w = p.width, h = p.height;
  dst = {op.rect.left, op.rect.top, w, h};
  if (op.stretch) {
    dst = ToSdl(op.rect);
  } else if (op.centred) {
    double scale = std::min({1.0, double(op.rect.width) / w, double(op.rect.height) / h});
    int dw = static_cast<int>(std::lround(w * scale)), dh = static_cast<int>(std::lround(h * scale));
    dst = {op.rect.left + (op.rect.width - dw) / 2, op.rect.top + (op.rect.height - dh) / 2, dw, dh};
  }
  if (dst.w <= 0 || dst.h <= 0) return nullptr;
  if (dst.w == w && dst.h == h) {
    if (!op.dim || !p.surface->format->palette) {
      dst = {dst.x + p.left, dst.y + p.top, p.surface->w, p.surface->h};
      return p.surface;
    }
    // Greyed means drawn translucent, which takes an alpha channel.
    if (!p.translucent) {
      p.translucent = Blending(p.surface);
      p.bytes += BytesOf(p.translucent);
      pictureBytes_ += BytesOf(p.translucent);
    }
    return p.translucent;
  }
  SDL_Surface*& sized = p.sizes[{dst.w, dst.h}];
  if (!sized) {
    SDL_Surface* whole = WholeBlending(p);
    sized = whole ? SDL_CreateRGBSurfaceWithFormat(0, dst.w, dst.h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (sized) {
      SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
      SDL_BlitScaled(whole, nullptr, sized, nullptr);
      SDL_SetSurfaceBlendMode(sized, SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(whole);
    p.bytes += BytesOf(sized);
    pictureBytes_ += BytesOf(sized);
  }
  return sized;
}

void SdlScreen::FlushTextCache() {
  for (auto& [k, b] : texts_)
    for (TextLine& l : b.lines) SDL_FreeSurface(l.surface);
  texts_.clear();
  textBytes_ = 0;
}

void SdlScreen::TrimPictures(const std::vector<ui::DrawOp>& shown) {
  if (pictureBytes_ > kPictureCacheBytes) DropPictures(shown);
}

void SdlScreen::DropPictures(const std::vector<ui::DrawOp>& shown) {
  std::set<std::string> inUse;
  for (const auto& op : shown)
    if (op.type == ui::DrawOp::Type::Picture) inUse.insert(op.picture);
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    // A picture that could not be read stays, so that it is reported once.
    if (!it->second.surface || inUse.count(it->first)) {
      ++it;
      continue;
    }
    Picture& p = it->second;
    for (auto& [size, sized] : p.sizes) SDL_FreeSurface(sized);
    SDL_FreeSurface(p.translucent);
    SDL_FreeSurface(p.surface);
    pictureBytes_ -= p.bytes;
    it = pictures_.erase(it);
  }
}

void SdlScreen::ReleaseUnshown() {
  Ready();
  DropPictures(shown_);
  std::set<std::string> inUse;
  for (const auto& op : shown_)
    if (op.type == ui::DrawOp::Type::Text) inUse.insert(TextKey(op));
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (inUse.count(it->first)) {
      ++it;
      continue;
    }
    for (TextLine& l : it->second.lines) {
      textBytes_ -= BytesOf(l.surface);
      SDL_FreeSurface(l.surface);
    }
    it = texts_.erase(it);
  }
  GiveBackFreedMemory();
}

std::vector<std::string> SdlScreen::pictures() const {
  std::vector<std::string> held;
  for (const auto& [path, p] : pictures_)
    if (p.surface) held.push_back(path);
  return held;
}

std::string SdlScreen::TextKey(const ui::DrawOp& op) {
  return op.text + '\x1f' + op.font.family + '\x1f' + std::to_string(op.font.points) + (op.font.bold ? "b" : "r") +
         std::to_string(op.color) + ':' + std::to_string(op.rect.width);
}

SdlScreen::TextBlock& SdlScreen::Text(const ui::DrawOp& op) {
  Ready();
  std::string key = TextKey(op);
  if (auto it = texts_.find(key); it != texts_.end()) return it->second;
  if (texts_.size() > kTextCacheLimit || textBytes_ > kTextCacheBytes) FlushTextCache();
  TextBlock block;
  if (TTF_Font* f = FontOf(op.font)) {
    const TtfLibrary& ttf = *Ttf();
    block.lineHeight = ttf.TTF_FontLineSkip(f);
    auto measure = [f, &ttf](const std::string& s) {
      int w = 0, h = 0;
      ttf.TTF_SizeUTF8(f, s.c_str(), &w, &h);
      return w;
    };
    for (const std::string& line : ui::WrapText(op.text, op.rect.width, measure)) {
      TextLine l{nullptr, 0, block.lineHeight};
      if (!line.empty()) l.surface = ttf.TTF_RenderUTF8_Blended(f, line.c_str(), ToSdlColor(op.color));
      if (l.surface) {
        l.width = l.surface->w;
        l.height = l.surface->h;
        textBytes_ += BytesOf(l.surface);
      }
      block.lines.push_back(l);
    }
  }
  return texts_.emplace(key, std::move(block)).first->second;
}

int SdlScreen::TextTop(const ui::DrawOp& op, const TextBlock& b) const {
  const int total = b.lineHeight * static_cast<int>(b.lines.size());
  return op.rect.top + (op.middle ? (op.rect.height - total) / 2 : 0);
}

int SdlScreen::TextLeft(const ui::DrawOp& op, int lineWidth) const {
  if (op.align == ui::Align::Center) return op.rect.left + (op.rect.width - lineWidth) / 2;
  if (op.align == ui::Align::Right) return op.rect.left + op.rect.width - lineWidth;
  return op.rect.left;
}

// The pixels a step can touch, within its clip. A step drawn with a smaller clip gives the same
// pixels inside it, so a part of the canvas can be painted again on its own.
ui::Rect SdlScreen::Extent(const ui::DrawOp& op) {
  ui::Rect r;
  switch (op.type) {
    case ui::DrawOp::Type::Fill:
    case ui::DrawOp::Type::Border:
    case ui::DrawOp::Type::Bevel:
      r = op.rect;
      break;
    case ui::DrawOp::Type::Circle:
      r = {op.rect.left - 1, op.rect.top - 1, op.rect.width + 2, op.rect.height + 2};
      break;
    case ui::DrawOp::Type::Line: {
      const int pad = op.width / 2 + 2;
      const int x0 = std::min(op.rect.left, op.x2), y0 = std::min(op.rect.top, op.y2);
      const int x1 = std::max(op.rect.left, op.x2), y1 = std::max(op.rect.top, op.y2);
      r = {x0 - pad, y0 - pad, x1 - x0 + 2 * pad + 1, y1 - y0 + 2 * pad + 1};
      break;
    }
    case ui::DrawOp::Type::Picture: {
      SDL_Rect dst;
      if (PictureAt(op, dst)) r = {dst.x, dst.y, dst.w, dst.h};
      break;
    }
    case ui::DrawOp::Type::Text: {
      const TextBlock& b = Text(op);
      int y = TextTop(op, b);
      int left = 0, top = 0, right = 0, bottom = 0;
      bool any = false;
      for (const TextLine& l : b.lines) {
        if (l.surface) {
          const int x = TextLeft(op, l.width);
          if (!any) left = x, top = y, right = x + l.width, bottom = y + l.height;
          left = std::min(left, x);
          top = std::min(top, y);
          right = std::max(right, x + l.width);
          bottom = std::max(bottom, y + l.height);
          any = true;
        }
        y += b.lineHeight;
      }
      if (any) r = {left, top, right - left, bottom - top};
      break;
    }
  }
  return r.Intersect(op.clip);
}

// ---- drawing

void SdlScreen::Fill(int x, int y, int w, int h, ui::Color c) {
  SDL_Rect r{x, y, w, h};
  SDL_FillRect(target_, &r, SDL_MapRGB(target_->format, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
}

void SdlScreen::DrawText(const ui::DrawOp& op) {
  const TextBlock& b = Text(op);
  int y = TextTop(op, b);
  for (const TextLine& l : b.lines) {
    if (l.surface) {
      SDL_Rect dst{TextLeft(op, l.width), y, l.width, l.height};
      SDL_BlitSurface(l.surface, nullptr, target_, &dst);
    }
    y += b.lineHeight;
  }
}

void SdlScreen::DrawPicture(const ui::DrawOp& op) {
  SDL_Rect dst;
  SDL_Surface* s = PictureAt(op, dst);
  if (!s) return;
  if (op.dim) {
    SDL_SetSurfaceColorMod(s, 150, 150, 150);
    SDL_SetSurfaceAlphaMod(s, 110);
  }
  // A tinted picture: each colour multiplied by the tint, so white parts take its colour.
  const bool tinted = op.tint != ui::colors::kWhite;
  if (tinted) SDL_SetSurfaceColorMod(s, (op.tint >> 16) & 0xFF, (op.tint >> 8) & 0xFF, op.tint & 0xFF);
  SDL_BlitSurface(s, nullptr, target_, &dst);
  if (op.dim || tinted) {
    SDL_SetSurfaceColorMod(s, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(s, 255);
  }
}

void SdlScreen::DrawBevel(const ui::DrawOp& op) {
  const ui::Rect& r = op.rect;
  const int x0 = r.left, y0 = r.top, x1 = r.left + r.width - 1, y1 = r.top + r.height - 1;
  auto across = [this](int xa, int xb, int y, ui::Color c) { Fill(std::min(xa, xb), y, std::abs(xb - xa) + 1, 1, c); };
  auto down = [this](int x, int ya, int yb, ui::Color c) { Fill(x, std::min(ya, yb), 1, std::abs(yb - ya) + 1, c); };
  if (op.sunken) {
    across(x0, x1, y0, 0x000000);
    across(x0, x1, y1, 0x000000);
    down(x0, y0, y1, 0x000000);
    down(x1, y0, y1, 0x000000);
    across(x0 + 1, x1 - 1, y0 + 1, op.color);
    down(x0 + 1, y0 + 1, y1 - 1, op.color);
    return;
  }
  across(x0, x1 - 1, y0, 0xFFFFFF);
  down(x0, y0, y1 - 1, 0xFFFFFF);
  across(x0 + 1, x1 - 1, y1 - 1, op.color);
  down(x1 - 1, y0 + 1, y1 - 1, op.color);
  across(x0, x1, y1, 0x000000);
  down(x1, y0, y1, 0x000000);
}

namespace {

// A one-pixel line as points, so each point falls where it would with any clip.
template <typename Plot>
void Bresenham(int x0, int y0, int x1, int y1, Plot plot) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  for (int err = dx + dy;;) {
    plot(x0, y0);
    if (x0 == x1 && y0 == y1) return;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

}  // namespace

void SdlScreen::DrawCircle(const ui::DrawOp& op, const SDL_Rect& clip) {
  const float cx = op.rect.left + op.rect.width / 2.0f, cy = op.rect.top + op.rect.height / 2.0f;
  const float rx = op.rect.width / 2.0f, ry = op.rect.height / 2.0f;
  constexpr int kSteps = 64;
  std::vector<SDL_Vertex> v;
  v.reserve(kSteps * 3);
  for (int i = 0; i < kSteps; ++i) {
    float a0 = 2 * float(M_PI) * i / kSteps, a1 = 2 * float(M_PI) * (i + 1) / kSteps;
    v.push_back(Vertex(cx, cy, op.color));
    v.push_back(Vertex(cx + rx * std::cos(a0), cy + ry * std::sin(a0), op.color));
    v.push_back(Vertex(cx + rx * std::cos(a1), cy + ry * std::sin(a1), op.color));
  }
  SDL_RenderSetClipRect(shapes_, &clip);
  SDL_RenderGeometry(shapes_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
  SDL_RenderFlush(shapes_);
  if (!op.outline) return;
  SDL_SetClipRect(target_, &clip);
  auto at = [&](int i, int& x, int& y) {
    float a = 2 * float(M_PI) * i / kSteps;
    x = static_cast<int>(cx + (rx - 0.5f) * std::cos(a));
    y = static_cast<int>(cy + (ry - 0.5f) * std::sin(a));
  };
  for (int i = 0; i < kSteps; ++i) {
    int xa, ya, xb, yb;
    at(i, xa, ya);
    at(i + 1, xb, yb);
    Bresenham(xa, ya, xb, yb, [&](int x, int y) { Fill(x, y, 1, 1, op.line); });
  }
}

void SdlScreen::DrawLine(const ui::DrawOp& op, const SDL_Rect& clip) {
  if (op.width <= 1) {
    Bresenham(op.rect.left, op.rect.top, op.x2, op.y2, [&](int x, int y) { Fill(x, y, 1, 1, op.color); });
    return;
  }
  float x1 = op.rect.left, y1 = op.rect.top, x2 = op.x2, y2 = op.y2;
  float dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
  if (len == 0) return;
  float nx = -dy / len * op.width / 2.0f, ny = dx / len * op.width / 2.0f;
  SDL_Vertex v[4] = {Vertex(x1 + nx, y1 + ny, op.color), Vertex(x1 - nx, y1 - ny, op.color),
                     Vertex(x2 - nx, y2 - ny, op.color), Vertex(x2 + nx, y2 + ny, op.color)};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderSetClipRect(shapes_, &clip);
  SDL_RenderGeometry(shapes_, nullptr, v, 4, idx, 6);
  SDL_RenderFlush(shapes_);
}

// Paints the steps over one area of the canvas, each cut to the area; the first step fills the
// whole canvas, so nothing of the old picture shows through.
void SdlScreen::Repaint(const std::vector<ui::DrawOp>& ops, const ui::Rect& area) {
  for (const ui::DrawOp& op : ops) {
    const ui::Rect cut = op.clip.Intersect(area);
    if (Empty(cut) || Empty(Extent(op).Intersect(area))) continue;
    const SDL_Rect clip = ToSdl(cut);
    SDL_SetClipRect(target_, &clip);
    switch (op.type) {
      case ui::DrawOp::Type::Fill:
        Fill(op.rect.left, op.rect.top, op.rect.width, op.rect.height, op.color);
        break;
      case ui::DrawOp::Type::Border: {
        const ui::Rect& r = op.rect;
        Fill(r.left, r.top, r.width, 1, op.color);
        Fill(r.left, r.top + r.height - 1, r.width, 1, op.color);
        Fill(r.left, r.top, 1, r.height, op.color);
        Fill(r.left + r.width - 1, r.top, 1, r.height, op.color);
        break;
      }
      case ui::DrawOp::Type::Bevel:
        DrawBevel(op);
        break;
      case ui::DrawOp::Type::Text:
        DrawText(op);
        break;
      case ui::DrawOp::Type::Picture:
        DrawPicture(op);
        break;
      case ui::DrawOp::Type::Circle:
        DrawCircle(op, clip);
        break;
      case ui::DrawOp::Type::Line:
        DrawLine(op, clip);
        break;
    }
  }
  SDL_SetClipRect(target_, nullptr);
}

std::int64_t SdlScreen::Show(std::vector<ui::DrawOp> ops) {
  if (!Bind()) return 0;
  ReadPictures(ops);
  std::vector<ui::Rect> areas;
  if (repaintAll_)
    areas = {kWholeCanvas};
  else
    areas = ui::ChangedAreas(shown_, ops, [this](const ui::DrawOp& op) { return Extent(op); });
  for (const ui::Rect& a : areas) Repaint(ops, a.Intersect(kWholeCanvas));
  shown_ = std::move(ops);
  TrimPictures(shown_);
  const bool all = repaintAll_ || sendAll_;
  repaintAll_ = sendAll_ = false;
  return Send(areas, all);
}

void SdlScreen::Draw(const std::vector<ui::DrawOp>& ops) {
  if (!Bind()) return;
  ReadPictures(ops);
  Repaint(ops, kWholeCanvas);
  shown_ = ops;
  TrimPictures(shown_);
  repaintAll_ = false;
  sendAll_ = true;
}

// ---- to the screen

void SdlScreen::CanvasArea(int& x, int& y, int& w, int& h) {
  int ow = ui::kCanvasWidth, oh = ui::kCanvasHeight;
  if (window_) SDL_GetWindowSize(window_, &ow, &oh);
  Letterbox(ow, oh, x, y, w, h);
}

bool SdlScreen::ToCanvas(int windowX, int windowY, int& x, int& y) {
  int ax, ay, aw, ah;
  CanvasArea(ax, ay, aw, ah);
  if (aw <= 0 || ah <= 0) return false;
  x = (windowX - ax) * ui::kCanvasWidth / aw;
  y = (windowY - ay) * ui::kCanvasHeight / ah;
  return x >= 0 && y >= 0 && x < ui::kCanvasWidth && y < ui::kCanvasHeight;
}

// Brings a part of a canvas kept apart into the window; `windowPart` is where it lands.
void SdlScreen::Transfer(const ui::Rect& canvasPart, SDL_Rect& windowPart) {
  if (direct_) {
    windowPart = {canvasPart.left + areaX_, canvasPart.top + areaY_, canvasPart.width, canvasPart.height};
    return;
  }
  if (areaW_ == ui::kCanvasWidth && areaH_ == ui::kCanvasHeight) {
    SDL_Rect from = ToSdl(canvasPart);
    windowPart = {canvasPart.left + areaX_, canvasPart.top + areaY_, canvasPart.width, canvasPart.height};
    SDL_Rect to = windowPart;
    SDL_BlitSurface(canvas_, &from, windowSurface_, &to);
    return;
  }
  // Every window pixel that samples the part, with pixels to spare on each side.
  auto span = [](int from, int to, int shown, int size, int& first, int& count) {
    const int spare = shown / size + 2;
    const std::int64_t lo = (std::int64_t{from} * shown) / size - spare;
    const std::int64_t hi = (std::int64_t{to} * shown + size - 1) / size + spare;
    first = static_cast<int>(std::max<std::int64_t>(0, lo));
    count = static_cast<int>(std::min<std::int64_t>(shown, hi)) - first;
  };
  int x, w, y, h;
  span(canvasPart.left, canvasPart.left + canvasPart.width, areaW_, ui::kCanvasWidth, x, w);
  span(canvasPart.top, canvasPart.top + canvasPart.height, areaH_, ui::kCanvasHeight, y, h);
  windowPart = {x + areaX_, y + areaY_, std::max(w, 0), std::max(h, 0)};
  if (w <= 0 || h <= 0) return;
  const SDL_Rect part{x, y, w, h};
  if (CanvasLayout(windowSurface_->format)) {
    auto* out = static_cast<Uint8*>(windowSurface_->pixels) + static_cast<size_t>(windowPart.y) * windowSurface_->pitch +
                static_cast<size_t>(windowPart.x) * 4;
    ScalePart(canvas_, out, windowSurface_->pitch, areaW_, areaH_, part);
    return;
  }
  if (SDL_Surface* piece = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    ScalePart(canvas_, static_cast<Uint8*>(piece->pixels), piece->pitch, areaW_, areaH_, part);
    SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
    SDL_Rect to = windowPart;
    SDL_BlitSurface(piece, nullptr, windowSurface_, &to);
    SDL_FreeSurface(piece);
  }
}

std::int64_t SdlScreen::Send(const std::vector<ui::Rect>& areas, bool all) {
  if (all) {
    if (windowHolds_) {
      // Sent again as it is (the window was covered): only the parts that changed are brought
      // into its framebuffer, not the whole canvas scaled anew.
      for (const ui::Rect& a : areas) {
        SDL_Rect w;
        if (const ui::Rect cut = a.Intersect(kWholeCanvas); !Empty(cut)) Transfer(cut, w);
      }
    } else {
      // The bars beside the canvas, then the canvas.
      const Uint32 black = SDL_MapRGB(windowSurface_->format, 0, 0, 0);
      const SDL_Rect bars[4] = {{0, 0, windowW_, areaY_},
                                {0, areaY_ + areaH_, windowW_, windowH_ - areaY_ - areaH_},
                                {0, areaY_, areaX_, areaH_},
                                {areaX_ + areaW_, areaY_, windowW_ - areaX_ - areaW_, areaH_}};
      for (const SDL_Rect& b : bars)
        if (b.w > 0 && b.h > 0) SDL_FillRect(windowSurface_, &b, black);
      SDL_Rect whole;
      Transfer(kWholeCanvas, whole);
      windowHolds_ = true;
    }
    SDL_UpdateWindowSurface(window_);
    return std::int64_t{windowW_} * windowH_;
  }
  std::vector<SDL_Rect> parts;
  std::int64_t sent = 0;
  for (const ui::Rect& a : areas) {
    const ui::Rect cut = a.Intersect(kWholeCanvas);
    if (Empty(cut)) continue;
    SDL_Rect w;
    Transfer(cut, w);
    if (w.w <= 0 || w.h <= 0) continue;
    parts.push_back(w);
    sent += std::int64_t{w.w} * w.h;
  }
  if (!parts.empty()) SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size()));
  return sent;
}

std::vector<std::uint32_t> SdlScreen::ReadCanvas() {
  std::vector<std::uint32_t> px;
  ReadCanvas(px);
  return px;
}

void SdlScreen::ReadCanvas(std::vector<std::uint32_t>& px) {
  px.resize(static_cast<size_t>(ui::kCanvasWidth) * ui::kCanvasHeight);
  if (!target_) {
    std::fill(px.begin(), px.end(), 0);
    return;
  }
  SDL_ConvertPixels(ui::kCanvasWidth, ui::kCanvasHeight, target_->format->format, target_->pixels, target_->pitch,
                    SDL_PIXELFORMAT_RGB888, px.data(), ui::kCanvasWidth * 4);
  for (auto& p : px) p &= 0xFFFFFF;
}

std::vector<std::uint32_t> SdlScreen::ReadWindow(int& width, int& height) {
  std::vector<std::uint32_t> px;
  ReadWindow(px, width, height);
  return px;
}

void SdlScreen::ReadWindow(std::vector<std::uint32_t>& px, int& width, int& height) {
  width = windowW_;
  height = windowH_;
  px.resize(static_cast<size_t>(width) * height);
  if (!windowSurface_) {
    std::fill(px.begin(), px.end(), 0);
    return;
  }
  SDL_ConvertPixels(width, height, windowSurface_->format->format, windowSurface_->pixels, windowSurface_->pitch,
                    SDL_PIXELFORMAT_RGB888, px.data(), width * 4);
  for (auto& p : px) p &= 0xFFFFFF;
}

}  // namespace platform
