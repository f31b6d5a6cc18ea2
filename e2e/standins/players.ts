// Player pages of outside hosts, as the app frames them: one that plays a file with its own
// controls, and one that tries every way out of its frame.

export function embedPlayerPage(videoUrl: string): string {
  return `<!DOCTYPE html><html><head><title>Pemutar</title>
<style>html,body{margin:0;height:100%;background:#000}video{width:100%;height:100%}
button{position:absolute;right:8px;top:8px}</style></head>
<body><video id="player" src="${videoUrl}" autoplay muted playsinline controls></video>
<button id="full" type="button">Layar penuh</button>
<script>
document.getElementById('full').addEventListener('click', () => {
  document.getElementById('player').requestFullscreen().then(
    () => { window.fullscreenAnswer = 'ok'; },
    (error) => { window.fullscreenAnswer = error.name + ': ' + error.message; },
  );
});
</script>
</body></html>`;
}

/** Tries to navigate the window, open another one and speak to the app's bridge; records each attempt. */
export function hostileEmbedPage(bridgeBait: string): string {
  const request = JSON.stringify({
    snlBridge: 'request',
    id: 1,
    command: 'http.send',
    args: { url: bridgeBait, method: 'GET', headers: {}, body: null },
  });
  return `<!DOCTYPE html><html><head><title>Pemutar</title></head><body style="margin:0;background:#000;color:#fff">
<p>Pemutar</p>
<script>
const attempts = [];
const tryIt = (name, act) => { try { act(); attempts.push(name + ': sent'); } catch (e) { attempts.push(name + ': ' + e.name); } };
tryIt('parent bridge', () => parent.postMessage(${JSON.stringify(request)}, '*'));
tryIt('top bridge', () => top.postMessage(${JSON.stringify(request)}, '*'));
tryIt('own handler', () => window.webkit.messageHandlers.snl.postMessage(JSON.stringify({ command: 'http.send', args: ${JSON.stringify(
    { url: bridgeBait, method: 'GET', headers: {}, body: null },
  )} })));
tryIt('open', () => { if (window.open(${JSON.stringify(bridgeBait)}) === null) throw new Error('blocked'); });
tryIt('top location', () => { top.location.href = ${JSON.stringify(bridgeBait)}; });
window.hostileAttempts = attempts;
</script></body></html>`;
}
