// Runs before the game's main(): picks SDL's browser video driver, passes the
// page's query (?scene=game&script=...&touch=0) as arguments, and mounts the data folder on
// IndexedDB so settings and the best score last across visits.
Module.arguments = Module.arguments || [];
(function () {
  var params = new URLSearchParams(location.search);
  if (params.has("script")) Module.arguments.push("--script", "/tmp/script.json");
  if (params.has("seed")) Module.arguments.push("--seed", params.get("seed"));
  if (params.has("scene")) Module.arguments.push("--scene", "/assets/scenes/" + params.get("scene") + ".json");
  // The game opens on its splash; a test may start straight in a scene (?scene=game).
  if (/^[a-z_]+$/.test(params.get("scene") || "")) Module.arguments.push("--scene", "/assets/scenes/" + params.get("scene") + ".json");
  if (params.get("touch") !== "0") Module.arguments.push("--touch");
})();
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.SDL_VIDEODRIVER = "emscripten";
  ENV.HOME = "/home/web_user";
  var data = "/home/web_user/.local/share/hush";
  FS.mkdirTree(data);
  FS.mount(IDBFS, {}, data);
  addRunDependency("hush-data");
  // A scenario named in the page's address is fetched from the page's own site.
  var script = new URLSearchParams(location.search).get("script");
  if (script) {
    addRunDependency("hush-script");
    fetch(new URL(script, location.href)).then(function (r) { return r.text(); }).then(function (text) {
      FS.writeFile("/tmp/script.json", text);
      removeRunDependency("hush-script");
    });
  }
  FS.syncfs(true, function (error) {
    if (error) console.warn("hush: no saved data (" + error + ")");
    removeRunDependency("hush-data");
  });
});
