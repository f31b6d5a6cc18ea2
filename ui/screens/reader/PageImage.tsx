import { ImageOff, RotateCw } from 'lucide-react';
import { useState } from 'react';

interface PageImageProps {
  src: string;
  /** Where the site itself looks when `src` fails; tried once before giving up. */
  fallback: string | null;
  index: number;
  /** Fetched at once rather than as it nears the view; by default the first two are. */
  eager?: boolean;
  /** The picture's own size, once decoded. */
  onSize?: (width: number, height: number) => void;
}

type Phase = 'loading' | 'loaded' | 'failed';

export function PageImage({ src, fallback, index, eager = index < 2, onSize }: PageImageProps) {
  const [phase, setPhase] = useState<Phase>('loading');
  const [onFallback, setOnFallback] = useState(false);
  // A new element per attempt, so "Coba lagi" really asks again.
  const [attempt, setAttempt] = useState(0);
  const label = `Halaman ${index + 1}`;

  // The wrapper stays while its content changes, so position keeping can hold on to it.
  return <div className="reader-page">{phase === 'failed' ? failed() : picture()}</div>;

  function failed() {
    return (
      <div className="page-image-failed">
        <ImageOff size={28} aria-hidden="true" />
        <p>{`${label} gagal dimuat.`}</p>
        <button
          type="button"
          className="btn btn-secondary btn-sm"
          onClick={() => {
            setOnFallback(false);
            setAttempt(attempt + 1);
            setPhase('loading');
          }}
        >
          <RotateCw size={14} aria-hidden="true" />
          Coba lagi
        </button>
      </div>
    );
  }

  function picture() {
    return (
      <img
        key={attempt}
        className={`page-image${phase === 'loading' ? ' skeleton page-image--loading' : ''}`}
        src={onFallback && fallback ? fallback : src}
        alt={label}
        loading={eager ? 'eager' : 'lazy'}
        decoding="async"
        referrerPolicy="no-referrer"
        onLoad={(event) => {
          setPhase('loaded');
          onSize?.(event.currentTarget.naturalWidth, event.currentTarget.naturalHeight);
        }}
        onError={() => (fallback && !onFallback ? setOnFallback(true) : setPhase('failed'))}
      />
    );
  }
}
