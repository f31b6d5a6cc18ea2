import { Heart } from 'lucide-react';

interface FavoriteButtonProps {
  isFavorite: boolean;
  onToggle: () => void;
}

export function FavoriteButton({ isFavorite, onToggle }: FavoriteButtonProps) {
  return (
    <button type="button" className="btn btn-secondary favorite-button" aria-pressed={isFavorite} onClick={onToggle}>
      <Heart size={16} fill={isFavorite ? 'currentColor' : 'none'} aria-hidden="true" />
      {isFavorite ? 'Favorit' : 'Tambah ke Favorit'}
    </button>
  );
}
