/*
 * Hands the command line to RunFendrel and returns its exit code.
 */
#include "ui/common/Application.h"

int main(int argc, char** argv) { return fendrel::RunFendrel(argc, argv); }
