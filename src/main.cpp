#include "ui/application.h"

int main(int argc, char *argv[]) { return quorbind::runApplication(argc, argv); }
