// The test programs under Node: the environment of the shell that started them (the
// headless video driver, TMPDIR, HOME ...) reaches getenv() as it does on the desktop.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  for (var name in process.env) ENV[name] = process.env[name];
});
