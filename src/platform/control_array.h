#pragma once
// An array of like controls indexed as the windows' code indexes them. Element
// 0 exists in the window's design; Load creates a further element once as a
// hidden copy of element 0 (same size, picture, font, colours, stretching and
// handlers). The array's events receive the element's index.
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "platform/control.h"
#include "shared/run_time_error.h"

namespace platform {

template <typename T>
class ControlArray {
 public:
  ControlArray() = default;
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // Takes element 0 (owned by its parent widget) into the array.
  void Adopt(T* element0) { Place(0, element0); }

  // Creates element index as a hidden copy of element 0, in element 0's
  // container. Raises when element 0 is missing or index is taken already.
  T& Load(int index) {
    if (!Exists(0)) shared::Raise(shared::ErrorNumber::ObjectMissing, "control array has no element 0");
    if (index < 0 || Exists(index))
      shared::Raise(shared::ErrorNumber::InvalidCall,
                    "control array element " + std::to_string(index) + " exists");
    T* element = new T(m_elements[0]->parentWidget());
    element->CopyFrom(*m_elements[0]);
    element->SetVisible(false);
    Place(index, element);
    return *element;
  }

  // Removes an element created by Load.
  void Unload(int index) {
    if (index == 0 || !Exists(index)) return;
    // Deleted once control is back in the event loop: an element may be
    // unloaded from inside its own event handler.
    T* element = m_elements[index].data();
    m_elements[index] = nullptr;
    element->SetVisible(false);
    element->deleteLater();
  }

  bool Exists(int index) const {
    return index >= 0 && index < static_cast<int>(m_elements.size()) && m_elements[index];
  }

  // The element; a missing one raises a run-time error (never a stray pointer).
  T& operator[](int index) const {
    if (!Exists(index))
      shared::Raise(shared::ErrorNumber::SubscriptOutOfRange,
                    "control array element " + std::to_string(index) + " does not exist");
    return *m_elements[index];
  }

  int UBound() const {
    for (int i = static_cast<int>(m_elements.size()) - 1; i >= 0; --i)
      if (m_elements[i]) return i;
    return -1;
  }

  int Count() const {
    int n = 0;
    for (const auto& e : m_elements) n += e ? 1 : 0;
    return n;
  }

  std::function<void(int index)> Click;
  std::function<void(int index)> DblClick;
  std::function<void(int index, int button, int shift, double x, double y)> MouseDown;
  std::function<void(int index, int button, int shift, double x, double y)> MouseMove;
  std::function<void(int index, int button, int shift, double x, double y)> MouseUp;
  std::function<void(int index, int& keyCode, int shift)> KeyDown;

 private:
  void Place(int index, T* element) {
    if (index >= static_cast<int>(m_elements.size())) m_elements.resize(index + 1);
    m_elements[index] = element;
    element->SetIndex(index);
    Bind(*element, index);
  }

  void Bind(T& e, int i) {
    e.Click = [this, i] {
      if (Click) Click(i);
    };
    e.DblClick = [this, i] {
      if (DblClick) DblClick(i);
    };
    e.MouseDown = [this, i](int b, int s, double x, double y) {
      if (MouseDown) MouseDown(i, b, s, x, y);
    };
    e.MouseMove = [this, i](int b, int s, double x, double y) {
      if (MouseMove) MouseMove(i, b, s, x, y);
    };
    e.MouseUp = [this, i](int b, int s, double x, double y) {
      if (MouseUp) MouseUp(i, b, s, x, y);
    };
    e.KeyDown = [this, i](int& k, int s) {
      if (KeyDown) KeyDown(i, k, s);
    };
  }

  std::vector<QPointer<T>> m_elements;
};

}  // namespace platform
