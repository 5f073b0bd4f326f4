#include "ui/qt/ArtPictures.h"

#include "ui/qt/ButtonArt.h"
#include "ui/qt/SetupPictures.h"

namespace fendrel::qt {

QPixmap ArtPicture(ui::Art art) {
  switch (art) {
    case ui::Art::None:
      return QPixmap();
    case ui::Art::Quit:
      return QuitPicture();
    case ui::Art::Setup:
      return SetupPicture();
    case ui::Art::Advanced:
      return AdvancedPicture();
    case ui::Art::Search:
      return SearchPicture();
    case ui::Art::DrumGlowing:
      return DrumPicture(true);
    case ui::Art::Drum:
      return DrumPicture(false);
    case ui::Art::Banner:
      return AboutBanner();
    case ui::Art::AboutLogo:
      return AboutLogo();
  }
  return QPixmap();
}

}  // namespace fendrel::qt
