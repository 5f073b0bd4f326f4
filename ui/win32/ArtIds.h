/* Resource numbers of the designed pictures; read by the resource compiler too. */
#pragma once

#define FENDREL_ICON 1
#define FENDREL_ART_QUIT 201
#define FENDREL_ART_SETUP 202
#define FENDREL_ART_ADVANCED 203
#define FENDREL_ART_SEARCH 204
#define FENDREL_ART_DRUM_GLOWING 205
#define FENDREL_ART_DRUM 206
#define FENDREL_ART_BANNER 207
#define FENDREL_ART_ABOUT_LOGO 208
