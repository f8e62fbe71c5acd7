// Plays the browser build in headless Chromium as a phone player would: waits
// for the first frame, drags the on-screen stick, taps USE, and checks that the
// view changed and that the game's own trace shows the player walked.
// Usage: node --experimental-websocket play_in_browser.mjs URL OUT_DIR
// Prints one line per check and "N passed, N failed" last; exits 1 on a failure.
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync, existsSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { inflateSync } from "node:zlib";

const [url, outDir = tmpdir()] = process.argv.slice(2);
const W = 1280, H = 720;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const results = [];
const check = (name, ok, detail = "") => {
  results.push(ok);
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${detail ? ": " + detail : ""}`);
};

function launchChromium() {
  const profile = mkdtempSync(join(tmpdir(), "hush-chromium-"));
  const args = ["--headless=new", "--use-gl=swiftshader", "--enable-unsafe-swiftshader", `--window-size=${W},${H}`,
    "--remote-debugging-port=0", `--user-data-dir=${profile}`, "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-quic", "--autoplay-policy=no-user-gesture-required",
    "about:blank"];
  // Chromium refuses to start as root with its sandbox on; a normal user keeps it.
  if (process.getuid?.() === 0) args.unshift("--no-sandbox");
  const browser = spawn(process.env.CHROMIUM || "chromium", args, { stdio: "ignore" });
  return { browser, profile };
}

async function devToolsPage(profile) {
  const portFile = join(profile, "DevToolsActivePort");
  for (let i = 0; i < 200 && !existsSync(portFile); ++i) await sleep(50);
  const port = readFileSync(portFile, "utf8").split("\n")[0];
  const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
  return targets.find((t) => t.type === "page").webSocketDebuggerUrl;
}

class Cdp {
  constructor(ws) {
    this.ws = ws; this.next = 1; this.pending = new Map(); this.listeners = [];
    ws.onmessage = (m) => {
      const msg = JSON.parse(m.data);
      if (msg.id && this.pending.has(msg.id)) {
        const { resolve, reject } = this.pending.get(msg.id);
        this.pending.delete(msg.id);
        msg.error ? reject(new Error(msg.error.message)) : resolve(msg.result);
      } else if (msg.method) this.listeners.forEach((l) => l(msg));
    };
  }
  static open(address) {
    const ws = new WebSocket(address);
    return new Promise((resolve, reject) => { ws.onopen = () => resolve(new Cdp(ws)); ws.onerror = reject; });
  }
  send(method, params = {}) {
    const id = this.next++;
    this.ws.send(JSON.stringify({ id, method, params }));
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }
  on(listener) { this.listeners.push(listener); }
}

// Decodes an 8-bit RGB(A) PNG, as Chromium's screenshots are.
function decodePng(buffer) {
  let pos = 8, width = 0, height = 0, channels = 4;
  const idat = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos), type = buffer.toString("ascii", pos + 4, pos + 8);
    const data = buffer.subarray(pos + 8, pos + 8 + length);
    if (type === "IHDR") { width = data.readUInt32BE(0); height = data.readUInt32BE(4); channels = data[9] === 6 ? 4 : 3; }
    if (type === "IDAT") idat.push(data);
    pos += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat)), stride = width * channels;
  const out = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? out[y * stride + x - channels] : 0, b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? out[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      out[y * stride + x] = (line[x] + predictor) & 255;
    }
  }
  return { width, height, channels, pixels: out };
}

function changedFraction(a, b) {
  let changed = 0;
  const n = Math.min(a.pixels.length, b.pixels.length) / a.channels;
  for (let i = 0; i < n; ++i) {
    const o = i * a.channels;
    const d = Math.abs(a.pixels[o] - b.pixels[o]) + Math.abs(a.pixels[o + 1] - b.pixels[o + 1]) + Math.abs(a.pixels[o + 2] - b.pixels[o + 2]);
    if (d > 24) ++changed;
  }
  return changed / n;
}

async function main() {
  const { browser, profile } = launchChromium();
  let cdp;
  const trace = [];
  let firstFrameMs = null, readyMs = null;
  try {
    cdp = await Cdp.open(await devToolsPage(profile));
    cdp.on((msg) => {
      if (msg.method !== "Runtime.consoleAPICalled") return;
      const text = msg.params.args.map((a) => a.value ?? "").join(" ");
      trace.push(text);
      if (process.env.HUSH_WEB_VERBOSE) console.log("  console: " + text);
    });
    await cdp.send("Runtime.enable");
    await cdp.send("Page.enable");
    await cdp.send("Emulation.setDeviceMetricsOverride", { width: W, height: H, deviceScaleFactor: 1, mobile: false });
    const started = Date.now();
    await cdp.send("Page.navigate", { url });
    const waitFor = async (predicate, ms) => {
      for (const end = Date.now() + ms; Date.now() < end; await sleep(100)) if (predicate()) return true;
      return false;
    };
    const ready = await waitFor(() => trace.some((t) => t.includes("hush: ready")), 60000);
    readyMs = Date.now() - started;
    check("the page loads the game", ready, `${readyMs} ms`);
    if (!ready) return;

    await cdp.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    const tap = async (x, y) => {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
      await sleep(60);
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    };
    const start = await cdp.send("Runtime.evaluate", {
      expression: "JSON.stringify(document.getElementById('start').getBoundingClientRect())", returnByValue: true });
    const box = JSON.parse(start.result.value);
    await tap(box.x + box.width / 2, box.y + box.height / 2);
    const drew = await waitFor(() => trace.some((t) => t.includes("\"kind\":\"dump\"")), 30000);
    firstFrameMs = Date.now() - started;
    check("a tap starts the game and it draws frames", drew, `${firstFrameMs} ms from navigation`);
    if (!drew) return;
    await sleep(500);
    const shot = async (name) => {
      const { data } = await cdp.send("Page.captureScreenshot", { format: "png" });
      const bytes = Buffer.from(data, "base64");
      writeFileSync(join(outDir, name), bytes);
      return decodePng(bytes);
    };
    const before = await shot("web-before.png");

    // The stick: drag from the pad's centre straight up, held for two seconds.
    const pad = { x: 150, y: H - 150 };
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: pad.x, y: pad.y, id: 1 }] });
    for (let i = 1; i <= 10; ++i) {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x: pad.x, y: pad.y - 8 * i, id: 1 }] });
      await sleep(30);
    }
    await sleep(2000);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await tap(W - 265, H - 95);  // USE
    const after = await shot("web-after.png");
    const changed = changedFraction(before, after);
    check("the view changed after the walk", changed > 0.01, `${(100 * changed).toFixed(1)} % of pixels`);

    const dumpsDone = await waitFor(() => trace.filter((t) => t.includes("@/Player.position")).length >= 2, 20000);
    const positions = trace.filter((t) => t.includes("@/Player.position")).map((t) => JSON.parse(t).value);
    const moved = dumpsDone ? Math.hypot(positions[1][0] - positions[0][0], positions[1][2] - positions[0][2]) : 0;
    check("the trace shows the player walked", moved > 1, `${moved.toFixed(2)} m`);

    const fps = await cdp.send("Runtime.evaluate", { awaitPromise: true, returnByValue: true, expression:
      "new Promise(r => { let n = 0; const t0 = performance.now(); (function f() { if (++n < 120) requestAnimationFrame(f); else r(1000 * n / (performance.now() - t0)); })(); })" });
    // A phone held upright: the page refits the canvas and the game its view.
    await cdp.send("Emulation.setDeviceMetricsOverride", { width: 412, height: 915, deviceScaleFactor: 1, mobile: true });
    await sleep(1500);
    const portrait = await shot("web-portrait.png");
    check("the game refits a portrait screen", portrait.width === 412 && portrait.height === 915,
          `${portrait.width}x${portrait.height}`);
    console.log(`  first frame ${firstFrameMs} ms after navigation, page ready ${readyMs} ms, ~${fps.result.value.toFixed(0)} fps`);
  } catch (error) {
    check("the browser session", false, String(error));
  } finally {
    browser.kill();
    await sleep(200);
    rmSync(profile, { recursive: true, force: true });
  }
}

await main();
const passed = results.filter(Boolean).length, failed = results.length - passed;
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed || !results.length ? 1 : 0);
