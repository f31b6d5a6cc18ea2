import { ImageOff } from 'lucide-react';
import { useState } from 'react';
import { usePicturesAllowed } from './usePicturesAllowed';

interface PosterImageProps {
  src: string | null;
  title: string;
  className?: string;
  /** The title is written beside the poster (a card, a row): a screen reader would hear it twice. */
  decorative?: boolean;
}

export function PosterImage({ src, title, className = '', decorative = false }: PosterImageProps) {
  const [failed, setFailed] = useState(false);
  const allowed = usePicturesAllowed();
  return (
    <div className={`poster-image ${className}`}>
      {src && !failed ? (
        allowed && (
          <img
            src={src}
            alt={decorative ? '' : title}
            loading="lazy"
            decoding="async"
            referrerPolicy="no-referrer"
            onError={() => setFailed(true)}
          />
        )
      ) : (
        <ImageOff
          size={28}
          className="poster-image__missing"
          {...(decorative ? { 'aria-hidden': true } : { 'aria-label': 'Poster tidak tersedia', role: 'img' })}
        />
      )}
    </div>
  );
}
