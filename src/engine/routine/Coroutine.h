// The coroutine types the routines are built on. The browser build's C++ library
// (emscripten 3.1.6) still has them under std::experimental only; its clang accepts
// them there, so they are named into std for the routines' code to read the same.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
