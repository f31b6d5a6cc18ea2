import { existsSync, readdirSync } from 'node:fs';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { AppWindow } from '../support/app-window';
import { decodePng, litShare } from '../support/png';
import { BRIDGE_BAIT_PATH, HOSTILE_MIRROR, VIDEO_SECONDS, startStandins, type Standins } from '../standins';
import { ANIME, EPISODE, NEXT_EPISODE, WatchPageModel } from './watch-page';

// Real playback in the real window: WebKitGTK decodes the stand-in's H.264/AAC file through GStreamer.

// Without a GPU (no render node, no NVIDIA device) the window draws without compositing outside full screen.
const NO_GPU =
  !existsSync('/dev/nvidiactl') &&
  !(existsSync('/dev/dri') && readdirSync('/dev/dri').some((name) => name.startsWith('renderD')));
const DRAWN = NO_GPU ? 'never' : 'allowed';

let standins: Standins;
let app: AppWindow;
let page: WatchPageModel;

beforeAll(async () => {
  // The shipped interface knows Filedon by its real name.
  standins = await startStandins({ filedonName: 'filedon.co' });
  app = await AppWindow.launch({ acceptStandinCertificates: true });
  page = new WatchPageModel(app);
  await page.prepare(standins, { version: 1, preferredQuality: 480 });
}, 60_000);

afterAll(async () => {
  await app?.close();
  await standins?.close();
});

describe('the watch page playing a direct video', () => {
  it('marks the episode watched on opening and plays the preferred quality', async () => {
    await page.open();
    await app.waitFor(`JSON.parse(localStorage.getItem("nontaru:library")).watchedEpisodeIds.includes("${EPISODE}")`);
    const library = await page.library();
    expect(library.history[0]).toMatchObject({ animeId: ANIME, episodeId: EPISODE, episodeTitle: 'Episode 15' });

    await page.waitForPlaying();
    expect(await page.video<string>('v.currentSrc')).toContain('/video/480p-1.mp4');
    expect(
      await app.execute<string>('return document.querySelector(".server-row button[aria-pressed=true]").textContent'),
    ).toBe('filedon');
    // Wide enough for the side column.
    await page.resize(1400, 860);
    const wide = decodePng(await app.screenshot('watch-wide'));
    // The playing picture keeps the box's rounded corners: the page's ground shows at the very corner.
    const box = await app.execute<{ x: number; y: number }>(
      'const box = document.querySelector(".player-box").getBoundingClientRect(); return { x: box.left, y: box.top };',
    );
    expect(wide.rgb(Math.round(box.x) + 1, Math.round(box.y) + 1)).toEqual([13, 17, 23]);
    await page.resize(500, 900);
    await app.screenshot('watch-narrow');
    await page.resize(1100, 700);
  }, 120_000);

  it('makes the video element while the server resolves, and that same element plays', async () => {
    const MEGA_720P_CHIP =
      '//div[contains(@class,"server-row")][span[normalize-space()="720p"]]//button[normalize-space()="mega"]';
    // Filedon's player page is the last step of resolving the stream; held, the stream stays pending.
    standins.sites.filedon.hold();
    try {
      await page.open();
      await app.waitFor('document.querySelector("video.video-player")');
      expect(
        await page.video(
          '({ hidden: v.hidden, src: v.getAttribute("src"), controls: v.controls, box: v.parentElement.textContent })',
        ),
      ).toEqual({ hidden: true, src: null, controls: false, box: 'Memuat server filedon…' });
      // The last video's host is connected to before this one's address is known.
      expect(
        await app.execute<string[]>(
          'return [...document.head.querySelectorAll("link[rel=preconnect]")].map((link) => link.href)',
        ),
      ).toEqual([`${standins.origins.filedonFiles}/`]);
      // Until it has an address the element leaves the keys to the page: Space presses the focused chip.
      await app.execute(`document.evaluate('${MEGA_720P_CHIP}', document).iterateNext().focus()`);
      await app.pressKeys(' ');
      await app.waitFor('document.querySelector("iframe.frame-player")');
      await page.chooseServer('480p', 'filedon');
      await app.waitFor('document.querySelector("video.video-player")?.hidden');
      await page.video('(v.madeWhileResolving = true, null)');
    } finally {
      standins.sites.filedon.release();
    }
    await page.waitForPlaying();
    // The native controls come once the first frame is up.
    await app.waitFor('document.querySelector("video.video-player").controls');
    expect(await page.video('({ same: v.madeWhileResolving === true, hidden: v.hidden })')).toEqual({
      same: true,
      hidden: false,
    });
  }, 60_000);

  it('saves the position while playing and on pause, and resumes there after a restart', async () => {
    await app.waitFor(`JSON.parse(localStorage.getItem("nontaru:library")).progress["${EPISODE}"]?.position > 0`);
    const first = await page.progress();
    // The next periodic save comes about 5 s later, further on.
    await app.waitFor(
      `JSON.parse(localStorage.getItem("nontaru:library")).progress["${EPISODE}"].updatedAt > ${first?.updatedAt ?? 0}`,
      9_000,
    );
    const second = await page.progress();
    expect(second?.position).toBeGreaterThan(first?.position ?? 0);
    expect(second?.duration).toBeCloseTo(VIDEO_SECONDS, 0);

    await page.video('(v.currentTime = 20, null)');
    await app.waitFor('document.querySelector("video.video-player").currentTime >= 20');
    await app.pressKeys('k');
    await app.waitFor('document.querySelector("video.video-player").paused');
    const paused = await page.video<number>('v.currentTime');
    await app.waitFor(
      `Math.abs(JSON.parse(localStorage.getItem("nontaru:library")).progress["${EPISODE}"].position - ${paused}) < 0.01`,
    );

    app = await app.restart({ acceptStandinCertificates: true });
    page = new WatchPageModel(app);
    await page.open();
    await app.waitFor('document.querySelector("video.video-player")?.readyState >= 1');
    const resumed = await page.video<number>('v.currentTime');
    expect(resumed).toBeGreaterThanOrEqual(paused - 0.5);
    expect(resumed).toBeLessThan(paused + 5);
  }, 120_000);

  it('answers the keyboard: seeking, mute and full screen in and out', async () => {
    await page.waitForPlaying();
    const before = await page.video<number>('v.currentTime');
    await app.pressKeys('l');
    expect(await page.video<number>('v.currentTime')).toBeGreaterThanOrEqual(before + 9);
    await app.pressKeys('m');
    expect(await page.video<boolean>('v.muted')).toBe(true);
    expect(await app.execute('return window.__snlAcceleration')).toBe(DRAWN);
    await app.pressKeys('f');
    await app.waitFor('document.fullscreenElement === document.querySelector("video.video-player")');
    // Full screen composites even where the window otherwise does not: a frame is presented through
    // compositing (a callback that never comes without it), and the picture fills the screen.
    const presented = await app.executeAsync<boolean>(
      `const done = arguments[0];
       document.querySelector("video.video-player").requestVideoFrameCallback(() => done(true));
       setTimeout(() => done(false), 5000);`,
    );
    expect(presented).toBe(true);
    expect(litShare(await app.screenshot('watch-full-screen'))).toBeGreaterThan(0.5);
    await app.pressKeys('\uE00C');
    await app.waitFor('document.fullscreenElement === null');
    // Out of full screen the window draws as before, as the next page sees it.
    await app.reload();
    await page.waitForPlaying();
    expect(await app.execute('return window.__snlAcceleration')).toBe(DRAWN);
  });

  it('moves to the next episode when the video ends', async () => {
    await page.video(`(v.currentTime = v.duration - 1.5, v.play(), null)`);
    await page.waitForUrl(`/watch/${NEXT_EPISODE}`);
    const ended = await page.progress(EPISODE);
    expect(ended?.position).toBeCloseTo(VIDEO_SECONDS, 0);
  });
});

describe('the watch page entering', () => {
  // Without compositing each frame of a moving page is painted again on the page's main thread,
  // which the video's load waits on; a window that composites moves them off that thread.
  it('enters and waits without motion where the window draws without compositing, with it where it composites', async () => {
    const composited = await AppWindow.launch({
      acceptStandinCertificates: true,
      env: { WEBKIT_DISABLE_COMPOSITING_MODE: '0' },
    });
    try {
      const cases = [
        { window: app, moving: !NO_GPU },
        { window: composited, moving: true },
      ];
      for (const { window, moving } of cases) {
        await new WatchPageModel(window).prepare(standins);
        await window.navigate('app://localhost/history');
        await window.waitFor('window.__snlOpenPath');
        await window.execute('window.__snlOpenPath(arguments[0])', `/watch/${EPISODE}`);
        await window.waitFor(`location.pathname === "/watch/${EPISODE}"`);
        const animations = await window.execute<string[]>(
          `const placeholder = Object.assign(document.createElement("div"), { className: "skeleton" });
           document.body.append(placeholder);
           return [document.querySelector(".page-container"), placeholder].map((e) => getComputedStyle(e).animationName);`,
        );
        expect(animations).toEqual(moving ? ['page-from-right', 'skeleton-pulse'] : ['none', 'none']);
      }
    } finally {
      await composited.close();
    }
  }, 60_000);
});

describe('the watch page with framed and failing servers', () => {
  it('plays a framed server inside its sandbox', async () => {
    await page.open();
    await page.chooseServer('720p', 'mega');
    await app.waitFor('document.querySelector("iframe.frame-player")');
    const frame = await app.execute<{ sandbox: string; allow: string; title: string }>(
      'const f = document.querySelector("iframe.frame-player"); return { sandbox: f.getAttribute("sandbox"), allow: f.allow, title: f.title }',
    );
    expect(frame.sandbox).toBe('allow-scripts allow-same-origin allow-presentation allow-forms');
    expect(frame.allow).toBe('autoplay; fullscreen; encrypted-media; picture-in-picture');
    expect(frame.title).toMatch(/^Pemutar Re:Zero/);
    await app.insideFrame('iframe.frame-player', () =>
      app.waitFor(
        '(() => { const v = document.querySelector("video"); return v && v.currentTime > 0.5 && v.videoWidth > 0; })()',
        20_000,
      ),
    );
    // The frame's own full-screen button works because the frame allows it; a real click of the X server.
    const frameBox = await app.execute<{ x: number; y: number }>(
      `const frame = document.querySelector("iframe.frame-player");
       frame.scrollIntoView({ block: "center" });
       const r = frame.getBoundingClientRect(); return { x: r.x, y: r.y }`,
    );
    const button = await app.insideFrame('iframe.frame-player', () =>
      app.execute<{ x: number; y: number }>(
        'const r = document.getElementById("full").getBoundingClientRect(); return { x: r.x + r.width / 2, y: r.y + r.height / 2 }',
      ),
    );
    app.clickAtPoint(frameBox.x + button.x, frameBox.y + button.y);
    await app.waitFor('document.fullscreenElement === document.querySelector("iframe.frame-player")');
    await app.pressKeys('\uE00C');
    await app.waitFor('document.fullscreenElement === null');
  }, 120_000);

  it('keeps a hostile player page away from the window, new windows and the bridge', async () => {
    await page.chooseServer('360p', 'mega');
    await app.waitFor(`document.querySelector("iframe.frame-player")?.src.endsWith("/player/${HOSTILE_MIRROR}/")`);
    await app.insideFrame('iframe.frame-player', () => app.waitFor('window.hostileAttempts?.length === 5'));
    // Time for anything that got through to reach the stand-in.
    await new Promise((done) => setTimeout(done, 1500));
    expect(await app.execute<string>('return location.href')).toBe(`app://localhost/watch/${EPISODE}`);
    expect(await app.windowHandles()).toHaveLength(1);
    expect(standins.sites.otakudesu.log.filter((line) => line.includes(BRIDGE_BAIT_PATH))).toEqual([]);
  });

  it('offers the next server when a video fails twice, and that one plays', async () => {
    await page.prepare(standins, { version: 1, preferredQuality: 720 });
    standins.fail('filedon', '/video/720p-3');
    await page.open();
    await app.waitFor('document.querySelector(".player-box [role=alert]")', 20_000);
    expect(
      await app.execute<string>('return document.querySelector(".player-box [role=alert]").textContent'),
    ).toContain('Video tidak bisa diputar. Coba lagi atau pilih server lain.');
    await app.click('xpath', '//div[@role="alert"]//button[normalize-space()="Coba mega 720p"]');
    await app.waitFor('document.querySelector("iframe.frame-player")');
    expect(
      await app.execute<string>('return document.querySelector(".server-row button[aria-pressed=true]").textContent'),
    ).toBe('mega');
    standins.restore();
  });
});

describe('the second source', () => {
  it('plays the episode from oploverz at the preferred quality when asked, and says so', async () => {
    // The live-shaped site names its players only in its start-up data; its 720p player is the stand-in's own.
    await page.prepare(standins, { version: 1, preferredQuality: 720 });
    await page.open();
    // The chip comes once the anime's details name the title to look for.
    await app.waitFor('[...document.querySelectorAll(".chip")].some((chip) => chip.textContent === "oploverz")');
    await app.click('xpath', '//button[normalize-space()="oploverz"]');
    await app.waitFor('document.querySelector(".watch-caption")', 20_000);
    expect(await app.execute<string>('return document.querySelector(".watch-caption").textContent')).toBe(
      'Diputar dari oploverz: Re:Zero kara Hajimeru Isekai Seikatsu Season 3 Episode 15',
    );
    const chips = await app.execute<{ label: string; pressed: string }[]>(
      `return [...document.querySelectorAll(".server-row--fallback .chip")]
         .map((chip) => ({ label: chip.textContent, pressed: chip.getAttribute("aria-pressed") }))`,
    );
    expect(chips.map((chip) => chip.label)).toEqual(['blogger.com 480p', '127.0.0.1 720p', 'filedon.co 1080p']);
    expect(chips.filter((chip) => chip.pressed === 'true').map((chip) => chip.label)).toEqual(['127.0.0.1 720p']);
    expect(await app.execute<string>('return document.querySelector("iframe.frame-player").src')).toBe(
      `${standins.origins.oploverz}/e/rz15-720`,
    );
    await app.insideFrame('iframe.frame-player', () =>
      app.waitFor(
        '(() => { const v = document.querySelector("video"); return v && v.currentTime > 0.5 && v.videoWidth > 0; })()',
        20_000,
      ),
    );
  }, 120_000);
});

describe('the movie page', () => {
  it('starts the movie, records it as "Movie" and offers "Tonton lagi" on the next visit', async () => {
    await page.prepare(standins, { version: 1, preferredQuality: 720 });
    await app.navigate('app://localhost/movie/kimi-no-na-wa');
    await app.waitFor('document.querySelector(".title-hero__title")');
    await app.waitFor('document.querySelector(".poster-image img")');
    // Decoded off the main thread, so drawn only after its decode.
    await app.executeAsync(
      `const done = arguments[0];
       document.querySelector(".poster-image img").decode()
         .finally(() => requestAnimationFrame(() => requestAnimationFrame(() => done(null))));`,
    );
    await app.screenshot('movie-wide');
    // Read from the live-shaped page's "Label: Value" rows.
    expect(await app.execute<string>('return document.querySelector(".movie-studio").textContent')).toBe(
      'CoMix Wave Films',
    );
    await app.click('xpath', '//button[normalize-space()="Tonton movie"]');
    // The preferred 720p starts: Filedon's page gives the direct file.
    await page.waitForPlaying();
    expect(await page.video<string>('v.currentSrc')).toContain('/video/KnNw720.mp4');
    expect(
      await app.execute<string>('return document.querySelector(".movie-servers .chip[aria-pressed=true]").textContent'),
    ).toBe('filedon.co 720p');
    expect(
      await app.execute<string[]>(
        'return [...document.querySelectorAll(".movie-servers .chip")].map((chip) => chip.textContent)',
      ),
    ).toEqual(['127.0.0.1 480p', 'filedon.co 720p', 'blogger.com 1080p']);
    const library = await page.library();
    expect(library.history[0]).toMatchObject({
      animeId: 'oploverz:kimi-no-na-wa',
      episodeId: 'oploverz:kimi-no-na-wa',
      episodeTitle: 'Movie',
    });
    expect(library.watchedEpisodeIds).toContain('oploverz:kimi-no-na-wa');
    await app.screenshot('movie-playing-wide');
    await page.resize(500, 900);
    await app.screenshot('movie-playing-narrow');
    await page.resize(1100, 700);

    await app.navigate('app://localhost/movie/kimi-no-na-wa');
    await app.waitFor('document.querySelector(".title-hero__title")');
    await app.waitFor(
      '[...document.querySelectorAll("button")].some((button) => button.textContent.trim() === "Tonton lagi")',
    );
  }, 120_000);
});

// Every H.264 decoder GStreamer may have here, ranked out of use so none is picked for playback.
const H264_DECODERS = [
  'avdec_h264',
  'openh264dec',
  'vah264dec',
  'vaapih264dec',
  'v4l2h264dec',
  'v4l2slh264dec',
  'nvh264dec',
  'nvh264sldec',
  'msdkh264dec',
  'qsvh264dec',
];

describe('a system without an H.264 decoder', () => {
  it('keeps the sentence and adds the line about the missing video component', async () => {
    const bare = await AppWindow.launch({
      acceptStandinCertificates: true,
      env: { GST_PLUGIN_FEATURE_RANK: H264_DECODERS.map((name) => `${name}:NONE`).join(',') },
    });
    try {
      expect(
        await bare.execute<string>(
          `return document.createElement("video").canPlayType('video/mp4; codecs="avc1.42E01E"')`,
        ),
      ).toBe('');
      const barePage = new WatchPageModel(bare);
      await barePage.prepare(standins, { version: 1, preferredQuality: 480 });
      await barePage.open();
      await bare.waitFor('document.querySelector(".player-box__hint")', 30_000);
      expect(
        await bare.execute<string>('return document.querySelector(".player-box [role=alert]").textContent'),
      ).toContain('Video tidak bisa diputar. Coba lagi atau pilih server lain.');
      expect(await bare.execute<string>('return document.querySelector(".player-box__hint").textContent')).toBe(
        'Sistem ini belum punya komponen pemutar video (GStreamer: gstreamer1.0-libav, plugins-good, plugins-bad).',
      );
      await bare.screenshot('watch-missing-decoder');
    } finally {
      await bare.close();
    }
  }, 120_000);
});
