#include "platform/sdl_screen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/fonts.h"
#include "shell/log.h"
#include "shell/module1.h"
#include "ui/text_wrap.h"

namespace platform {

namespace {

constexpr size_t kTextCacheLimit = 600;

SDL_Rect ToSdl(const ui::Rect& r) { return {r.left, r.top, r.width, r.height}; }

void SetColor(SDL_Renderer* r, ui::Color c, Uint8 alpha = 255) {
  SDL_SetRenderDrawColor(r, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, alpha);
}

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

}  // namespace

SdlScreen::SdlScreen(std::string mediaFolder, bool windowed)
    : mediaFolder_(std::move(mediaFolder)), windowed_(windowed) {}

SdlScreen::~SdlScreen() {
  FlushTextCache();
  for (auto& [p, t] : pictures_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (canvas_) SDL_DestroyTexture(canvas_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  // Destroying the full-screen window gives the display its desktop mode back.
  if (window_) SDL_DestroyWindow(window_);
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
}

bool SdlScreen::Open() {
  if (TTF_Init() != 0) shell::Log::Warn(std::string("warning: no text: ") + TTF_GetError());
  IMG_Init(IMG_INIT_PNG);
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
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    shell::Log::Warn(std::string("error: cannot draw in the window: ") + SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              ui::kCanvasWidth, ui::kCanvasHeight);
  if (!canvas_) {
    shell::Log::Warn(std::string("error: cannot draw off screen: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);
  SDL_ShowCursor(SDL_ENABLE);
  return true;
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
    return SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
  for (int i = 0, n = SDL_GetNumDisplayModes(display_); i < n; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(display_, i, &m) != 0) continue;
    if (m.w != mode.width || m.h != mode.height ||
        static_cast<int>(SDL_BITSPERPIXEL(m.format)) != mode.bits)
      continue;
    if (SDL_SetWindowDisplayMode(window_, &m) != 0) return false;
    return SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0;
  }
  return false;
}

// ---- resources

TTF_Font* SdlScreen::FontOf(const ui::Font& font) {
  auto key = std::make_tuple(font.family, FontPixels(font.points), font.bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  std::string file = FontFileFor(font.family, font.bold);
  if (!file.empty() && TTF_WasInit()) f = TTF_OpenFont(file.c_str(), FontPixels(font.points));
  if (!f && reported_.insert("font:" + font.family).second)
    shell::Log::Warn("warning: no font for \"" + font.family + "\"");
  fonts_[key] = f;
  return f;
}

SDL_Texture* SdlScreen::Picture(const std::string& path) {
  if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
  std::string file = shell::LocalPath(mediaFolder_, path);
  SDL_Texture* tex = nullptr;
  if (SDL_Surface* s = IMG_Load(file.c_str())) {
    tex = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
  }
  if (!tex) shell::Log::Warn("warning: cannot show the picture " + file + ": " + IMG_GetError());
  pictures_[path] = tex;  // a missing picture is reported once
  return tex;
}

void SdlScreen::FlushTextCache() {
  for (auto& [k, b] : texts_)
    for (auto& [t, w, h] : b.lines)
      if (t) SDL_DestroyTexture(t);
  texts_.clear();
}

SdlScreen::TextBlock& SdlScreen::Text(const ui::DrawOp& op) {
  std::string key = op.text + '\x1f' + op.font.family + '\x1f' + std::to_string(op.font.points) +
                    (op.font.bold ? "b" : "r") + std::to_string(op.color) + ':' + std::to_string(op.rect.width);
  if (auto it = texts_.find(key); it != texts_.end()) return it->second;
  if (texts_.size() > kTextCacheLimit) FlushTextCache();
  TextBlock block;
  if (TTF_Font* f = FontOf(op.font)) {
    block.lineHeight = TTF_FontLineSkip(f);
    auto measure = [f](const std::string& s) {
      int w = 0, h = 0;
      TTF_SizeUTF8(f, s.c_str(), &w, &h);
      return w;
    };
    for (const std::string& line : ui::WrapText(op.text, op.rect.width, measure)) {
      SDL_Texture* t = nullptr;
      int w = 0, h = block.lineHeight;
      if (!line.empty()) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), ToSdlColor(op.color))) {
          t = SDL_CreateTextureFromSurface(renderer_, s);
          w = s->w;
          h = s->h;
          SDL_FreeSurface(s);
        }
      }
      block.lines.emplace_back(t, w, h);
    }
  }
  return texts_.emplace(key, std::move(block)).first->second;
}

// ---- drawing

void SdlScreen::DrawText(const ui::DrawOp& op) {
  TextBlock& b = Text(op);
  int total = b.lineHeight * static_cast<int>(b.lines.size());
  int y = op.rect.top + (op.middle ? (op.rect.height - total) / 2 : 0);
  for (auto& [tex, w, h] : b.lines) {
    if (tex) {
      int x = op.rect.left;
      if (op.align == ui::Align::Center) x += (op.rect.width - w) / 2;
      if (op.align == ui::Align::Right) x += op.rect.width - w;
      SDL_Rect dst{x, y, w, h};
      SDL_RenderCopy(renderer_, tex, nullptr, &dst);
    }
    y += b.lineHeight;
  }
}

void SdlScreen::DrawPicture(const ui::DrawOp& op) {
  SDL_Texture* tex = Picture(op.picture);
  if (!tex) return;
  int w = 0, h = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
  SDL_Rect dst{op.rect.left, op.rect.top, w, h};
  if (op.stretch) {
    dst = ToSdl(op.rect);
  } else if (op.centred) {
    double scale = std::min({1.0, double(op.rect.width) / w, double(op.rect.height) / h});
    int dw = static_cast<int>(std::lround(w * scale)), dh = static_cast<int>(std::lround(h * scale));
    dst = {op.rect.left + (op.rect.width - dw) / 2, op.rect.top + (op.rect.height - dh) / 2, dw, dh};
  }
  if (op.dim) {
    SDL_SetTextureColorMod(tex, 150, 150, 150);
    SDL_SetTextureAlphaMod(tex, 110);
  }
  SDL_RenderCopy(renderer_, tex, nullptr, &dst);
  if (op.dim) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
}

void SdlScreen::DrawCircle(const ui::DrawOp& op) {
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
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
  if (op.outline) {
    std::vector<SDL_FPoint> ring;
    for (int i = 0; i <= kSteps; ++i) {
      float a = 2 * float(M_PI) * i / kSteps;
      ring.push_back({cx + (rx - 0.5f) * std::cos(a), cy + (ry - 0.5f) * std::sin(a)});
    }
    SetColor(renderer_, op.line);
    SDL_RenderDrawLinesF(renderer_, ring.data(), static_cast<int>(ring.size()));
  }
}

void SdlScreen::DrawLine(const ui::DrawOp& op) {
  if (op.width <= 1) {
    SetColor(renderer_, op.color);
    SDL_RenderDrawLine(renderer_, op.rect.left, op.rect.top, op.x2, op.y2);
    return;
  }
  float x1 = op.rect.left, y1 = op.rect.top, x2 = op.x2, y2 = op.y2;
  float dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
  if (len == 0) return;
  float nx = -dy / len * op.width / 2.0f, ny = dx / len * op.width / 2.0f;
  SDL_Vertex v[4] = {Vertex(x1 + nx, y1 + ny, op.color), Vertex(x1 - nx, y1 - ny, op.color),
                     Vertex(x2 - nx, y2 - ny, op.color), Vertex(x2 + nx, y2 + ny, op.color)};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void SdlScreen::Draw(const std::vector<ui::DrawOp>& ops) {
  SDL_SetRenderTarget(renderer_, canvas_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const ui::DrawOp& op : ops) {
    SDL_Rect clip = ToSdl(op.clip);
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_Rect r = ToSdl(op.rect);
    switch (op.type) {
      case ui::DrawOp::Type::Fill:
        SetColor(renderer_, op.color);
        SDL_RenderFillRect(renderer_, &r);
        break;
      case ui::DrawOp::Type::Border:
        SetColor(renderer_, op.color);
        SDL_RenderDrawRect(renderer_, &r);
        break;
      case ui::DrawOp::Type::Bevel: {
        int x0 = r.x, y0 = r.y, x1 = r.x + r.w - 1, y1 = r.y + r.h - 1;
        if (op.sunken) {
          SetColor(renderer_, 0x000000);
          SDL_RenderDrawRect(renderer_, &r);
          SetColor(renderer_, op.color);
          SDL_RenderDrawLine(renderer_, x0 + 1, y0 + 1, x1 - 1, y0 + 1);
          SDL_RenderDrawLine(renderer_, x0 + 1, y0 + 1, x0 + 1, y1 - 1);
          break;
        }
        SetColor(renderer_, 0xFFFFFF);
        SDL_RenderDrawLine(renderer_, x0, y0, x1 - 1, y0);
        SDL_RenderDrawLine(renderer_, x0, y0, x0, y1 - 1);
        SetColor(renderer_, op.color);
        SDL_RenderDrawLine(renderer_, x0 + 1, y1 - 1, x1 - 1, y1 - 1);
        SDL_RenderDrawLine(renderer_, x1 - 1, y0 + 1, x1 - 1, y1 - 1);
        SetColor(renderer_, 0x000000);
        SDL_RenderDrawLine(renderer_, x0, y1, x1, y1);
        SDL_RenderDrawLine(renderer_, x1, y0, x1, y1);
        break;
      }
      case ui::DrawOp::Type::Text:
        DrawText(op);
        break;
      case ui::DrawOp::Type::Picture:
        DrawPicture(op);
        break;
      case ui::DrawOp::Type::Circle:
        DrawCircle(op);
        break;
      case ui::DrawOp::Type::Line:
        DrawLine(op);
        break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlScreen::CanvasArea(int& x, int& y, int& w, int& h) {
  int ow = ui::kCanvasWidth, oh = ui::kCanvasHeight;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // The largest 4:3 area that fits, centred: bars left and right or above and below.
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

bool SdlScreen::ToCanvas(int windowX, int windowY, int& x, int& y) {
  int ax, ay, aw, ah;
  CanvasArea(ax, ay, aw, ah);
  if (aw <= 0 || ah <= 0) return false;
  x = (windowX - ax) * ui::kCanvasWidth / aw;
  y = (windowY - ay) * ui::kCanvasHeight / ah;
  return x >= 0 && y >= 0 && x < ui::kCanvasWidth && y < ui::kCanvasHeight;
}

void SdlScreen::Present() {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect dst;
  CanvasArea(dst.x, dst.y, dst.w, dst.h);
  SDL_RenderCopy(renderer_, canvas_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

std::vector<std::uint32_t> SdlScreen::ReadCanvas() {
  SDL_SetRenderTarget(renderer_, canvas_);
  std::vector<std::uint32_t> px(static_cast<size_t>(ui::kCanvasWidth) * ui::kCanvasHeight);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, px.data(), ui::kCanvasWidth * 4);
  SDL_SetRenderTarget(renderer_, nullptr);
  for (auto& p : px) p &= 0xFFFFFF;
  return px;
}

}  // namespace platform
