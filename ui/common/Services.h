#pragma once

namespace fendrel {

class AddressOpener;
class FileDialog;
class UserPrompt;

// The external effects the windows cause, each behind a seam a test can script.
struct Services {
  UserPrompt& prompt;
  FileDialog& files;
  AddressOpener& opener;
};

}  // namespace fendrel
