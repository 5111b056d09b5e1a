// A shared object that is not a drawing module: it exports something else.
extern "C" __attribute__((visibility("default"))) int pilnet_something_else() {
  return 0;
}
