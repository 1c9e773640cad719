// Under the leak checker: what Qt loses when a run-time error unwinds through its own frames.
// Qt's widget and gui modules are built without unwinding cleanup, so the frames between a
// throwing slot and the application object's catch are left without their destructors: the copy
// of the mouse event that QApplication::notify makes for the widget it delivers to (with its
// event point), and the shared count of the guard pointers those frames hold. The program's own
// handlers catch before Qt's frames and lose nothing; only a slot on one of Qt's signals takes
// this way, and only the test of that last resort links this file.
// Full stacks on allocation: Qt is built without frame pointers, and the fast unwinder stops in
// its frames before it reaches the names below.

extern "C" {

__attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

__attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:QSinglePointEvent::QSinglePointEvent\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}
}
