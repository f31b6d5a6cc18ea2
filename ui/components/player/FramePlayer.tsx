interface FramePlayerProps {
  url: string;
  title: string;
}

// Outside player pages run scripts and go full screen, but may not navigate the window, open
// windows or reach anything of the app.
const SANDBOX = 'allow-scripts allow-same-origin allow-presentation allow-forms';
const PERMISSIONS = 'autoplay; fullscreen; encrypted-media; picture-in-picture';

export function FramePlayer({ url, title }: FramePlayerProps) {
  return (
    <iframe
      key={url}
      className="frame-player"
      src={url}
      title={`Pemutar ${title}`}
      sandbox={SANDBOX}
      allow={PERMISSIONS}
      allowFullScreen
    />
  );
}
