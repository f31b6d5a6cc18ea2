import { ImageOff } from 'lucide-react';
import { useState } from 'react';
import { usePicturesAllowed } from './usePicturesAllowed';

interface PosterImageProps {
  src: string | null;
  title: string;
  className?: string;
}

export function PosterImage({ src, title, className = '' }: PosterImageProps) {
  const [failed, setFailed] = useState(false);
  const allowed = usePicturesAllowed();
  return (
    <div className={`poster-image ${className}`}>
      {src && !failed ? (
        allowed && (
          <img
            src={src}
            alt={`Poster ${title}`}
            loading="lazy"
            decoding="async"
            referrerPolicy="no-referrer"
            onError={() => setFailed(true)}
          />
        )
      ) : (
        <ImageOff size={28} className="poster-image__missing" aria-label="Poster tidak tersedia" role="img" />
      )}
    </div>
  );
}
