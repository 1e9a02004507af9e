#pragma once

#include <QPixmap>
#include <QString>

#include <memory>

namespace quorbind {

// The pictures the window shows, by resource name.
namespace pictures {
inline constexpr char16_t ProgramIcon[] = u":/images/quorbind-48.png";
inline constexpr char16_t HeaderIcon[] = u":/images/header-icon.png";
inline constexpr char16_t HeaderLogo[] = u":/images/header-logo.png";
inline constexpr char16_t ConfigTab[] = u":/images/tab-config.png";
inline constexpr char16_t MainTab[] = u":/images/tab-main.png";
inline constexpr char16_t About[] = u":/images/about.png";
} // namespace pictures

// The pictures of the first view, decoded on a second core while the main thread sets up the
// application and its fonts, so that the window shows sooner. Lives on the main thread from
// after the application object is made to the end of the run; waits for the decoding to end.
class PictureReadAhead {
  public:
    PictureReadAhead();
    ~PictureReadAhead();
    PictureReadAhead(const PictureReadAhead &) = delete;
    PictureReadAhead &operator=(const PictureReadAhead &) = delete;

    struct State;

  private:
    std::unique_ptr<State> m_state;
};

// A picture of the program's resources: read ahead if it was, else decoded now.
QPixmap picture(QStringView resource);

} // namespace quorbind
