/*
 * Maps a designed art value to the routine that draws it and hands the ratio on, so the picture is
 * painted at the screen's own density.
 */
#include "ui/qt/ArtPictures.h"

#include "ui/qt/ButtonArt.h"
#include "ui/qt/SetupPictures.h"

namespace fendrel::qt {

QPixmap DrawnArtPicture(ui::Art art, qreal ratio) {
  switch (art) {
    case ui::Art::None:
      return QPixmap();
    case ui::Art::Quit:
      return QuitPicture(ratio);
    case ui::Art::Setup:
      return SetupPicture(ratio);
    case ui::Art::Advanced:
      return AdvancedPicture(ratio);
    case ui::Art::Search:
      return SearchPicture(ratio);
    case ui::Art::DrumGlowing:
      return DrumPicture(true, ratio);
    case ui::Art::Drum:
      return DrumPicture(false, ratio);
    case ui::Art::Banner:
      return AboutBanner(ratio);
    case ui::Art::AboutLogo:
      return AboutLogo(ratio);
  }
  // Reached for a value outside the enumerators above, which yields a null picture as None does.
  return QPixmap();
}

}  // namespace fendrel::qt
