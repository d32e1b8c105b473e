#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/geometry.h"

namespace ui {

class Window;

enum class Kind { Window, Button, Label, Image, PictureBox, Frame, Shape, Line, TextBox };
enum class ShapeForm { Rectangle, Circle };
enum class MouseButton { Left = 1, Middle = 2, Right = 3 };

// One control of a screen, with the properties its layout gives it. Positions are in twips,
// relative to the container. Containers (windows, picture boxes, frames) hold children.
class Control {
 public:
  Control(Kind kind, std::string name, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind kind;
  std::string name;
  int index;  // position inside a control array such as tema(1) .. tema(10); -1 when alone

  Rect rect;                    // twips, relative to the container
  Color backColor = colors::kButtonFace;
  Color foreColor = colors::kBlack;
  bool transparent = false;     // labels: no background of their own
  std::string caption;          // labels, buttons, text boxes
  Font font;
  Align align = Align::Left;
  std::string picture;          // media path below the media folder, e.g. "controls/door.png"
  bool stretch = false;         // images: drawn at the control's size instead of their own
  Color tint = colors::kWhite;  // images: each colour multiplied by this, so white takes it
  bool border = false;          // a single dark line around the control
  bool visible = true;
  bool enabled = true;
  // Shapes and lines.
  ShapeForm shape = ShapeForm::Rectangle;
  Color fillColor = colors::kBlack;
  int x2 = 0, y2 = 0;           // end of a line (start is rect.left, rect.top)
  int lineWidth = 1;            // pixels

  std::function<void()> onClick;
  std::function<void(MouseButton, int x, int y)> onMouseUp;  // point in twips inside the control
  // Dragging: the left button pressed on the control, the pointer moved while it is held (the
  // control keeps the moves wherever the pointer goes) and released; points in window twips.
  std::function<void(int x, int y)> onPress, onDrag, onRelease;

  bool IsContainer() const {
    return kind == Kind::Window || kind == Kind::PictureBox || kind == Kind::Frame;
  }
  // Picture boxes, frames, buttons and text boxes lie above labels, images, shapes and lines.
  bool IsWindowed() const {
    return kind == Kind::PictureBox || kind == Kind::Frame || kind == Kind::Button ||
           kind == Kind::TextBox;
  }
  bool CanTakeFocus() const { return kind == Kind::Button || kind == Kind::TextBox; }

  Control* parent() const { return parent_; }
  Window* window();
  const std::vector<std::unique_ptr<Control>>& children() const { return children_; }
  // Children in drawing order: graphical ones first, then windowed ones, each in z-order.
  std::vector<Control*> PaintOrder() const;

  Control& Add(Kind kind, const std::string& name, Rect rect, int index = -1);
  // The text of a label or button as its layout gives it.
  Control& Text(std::string text, Color fore, Font textFont, Align alignment = Align::Left,
                bool transparentBack = false);
  void Move(int left, int top) { rect.left = left; rect.top = top; }
  void Move(int left, int top, int width, int height) { rect = {left, top, width, height}; }
  void BringToFront();
  // Visible itself and all containers up to the window.
  bool ReallyVisible() const;
  bool ReallyEnabled() const;
  // Top-left corner in window twips.
  void WindowOrigin(int& x, int& y) const;

  Control* Find(const std::string& name, int index = -1);

 private:
  Control* parent_ = nullptr;
  std::vector<std::unique_ptr<Control>> children_;
};

}  // namespace ui
