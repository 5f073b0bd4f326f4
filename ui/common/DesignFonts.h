#pragma once

namespace fendrel {

// The windows were laid out for Arial and MS Sans Serif. Both stand for
// Liberation Sans, which has Arial's metrics, so texts fit where the layout
// puts them; naming it also spares the toolkit a search for fonts that are
// not installed. Called once, after the application object exists.
void MapDesignFonts();

}  // namespace fendrel
