// One headless Chromium driven over its DevTools pipe, so that a test can
// load many pages and take their screenshots without starting a browser for
// each.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

// The environment with the profile for the home folder: Chromium keeps its
// crash reports in the user's configuration folder whatever profile it runs.
function ProfileAsHome(profile) {
  const env = { ...process.env, HOME: profile };
  delete env.XDG_CONFIG_HOME;
  delete env.XDG_CACHE_HOME;
  return env;
}

export class ChromiumPipe {
  static async start(browser) {
    const profile = mkdtempSync(join(tmpdir(), 'orbelle-chromium-'));
    // Root needs --no-sandbox; the rest keeps a run quiet, offline and alone.
    const child = spawn(browser, [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--hide-scrollbars', '--remote-debugging-pipe', `--user-data-dir=${profile}`, 'about:blank',
    ], { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'], env: ProfileAsHome(profile) });
    const chromium = new ChromiumPipe(child, profile);
    const { targetId } = await chromium.send('Target.createTarget', { url: 'about:blank' });
    chromium.session = (await chromium.send('Target.attachToTarget', { targetId, flatten: true })).sessionId;
    await chromium.send('Page.enable', {}, chromium.session);
    return chromium;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.next = 1;
    this.replies = new Map();
    this.listeners = [];
    let pending = '';
    child.stdio[4].setEncoding('utf8');
    child.stdio[4].on('data', (text) => {
      pending += text;
      for (let end; (end = pending.indexOf('\0')) >= 0; pending = pending.slice(end + 1)) {
        this.receive(JSON.parse(pending.slice(0, end)));
      }
    });
    child.on('exit', (code) => {
      for (const { reject } of this.replies.values()) reject(new Error(`Chromium ended (${code})`));
      this.replies.clear();
    });
  }

  receive(message) {
    const reply = this.replies.get(message.id);
    if (reply) {
      this.replies.delete(message.id);
      if (message.error) reply.reject(new Error(`${reply.method}: ${message.error.message}`));
      else reply.resolve(message.result);
      return;
    }
    for (const listener of [...this.listeners]) {
      if (listener.method === message.method && listener.session === message.sessionId) {
        this.listeners.splice(this.listeners.indexOf(listener), 1);
        listener.resolve(message.params);
      }
    }
  }

  send(method, params = {}, session = undefined) {
    return new Promise((resolve, reject) => {
      const id = this.next++;
      this.replies.set(id, { resolve, reject, method });
      this.child.stdio[3].write(`${JSON.stringify({ id, method, params, sessionId: session })}\0`);
    });
  }

  on(method) {
    return new Promise((resolve) => this.listeners.push({ method, session: this.session, resolve }));
  }

  // Loads the file in a window of width x height CSS pixels at the scale.
  async load(path, width, height, scale) {
    await this.send('Emulation.setDeviceMetricsOverride',
      { width, height, deviceScaleFactor: scale, mobile: false }, this.session);
    const loaded = this.on('Page.loadEventFired');
    await this.send('Page.navigate', { url: pathToFileURL(path).href }, this.session);
    await loaded;
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate',
      { expression, returnByValue: true, awaitPromise: true }, this.session);
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
    return result.value;
  }

  // The whole window, or the part of it that is width x height CSS pixels
  // from its top left corner or from x, y.
  async screenshot(path, width = undefined, height = undefined, x = 0, y = 0) {
    const clip = width ? { x, y, width, height, scale: 1 } : undefined;
    const { data } = await this.send('Page.captureScreenshot',
      { format: 'png', optimizeForSpeed: true, clip }, this.session);
    writeFileSync(path, Buffer.from(data, 'base64'));
  }

  async close() {
    const ended = new Promise((resolve) => this.child.once('exit', resolve));
    await this.send('Browser.close').catch(() => {});
    await ended;
    rmSync(this.profile, { recursive: true, force: true });
  }
}
