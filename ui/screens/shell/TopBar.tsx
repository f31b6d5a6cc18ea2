import { Link, useLocation } from 'react-router-dom';
import { BackButton } from './BackButton';
import { titleListPath } from './goingBack';
import { SETTINGS_ITEM, isCurrentItem } from './navigation';
import { PRODUCT_NAME, ProductMark } from './ProductMark';

export function TopBar() {
  const { pathname } = useLocation();
  const onSettings = isCurrentItem(SETTINGS_ITEM, pathname);
  const listPath = titleListPath(pathname);
  return (
    <header className="top-bar">
      <div className="top-start">
        {listPath !== null && <BackButton listPath={listPath} />}
        <Link to="/" className="top-brand">
          <ProductMark />
          <span className="top-brand-name">{PRODUCT_NAME}</span>
        </Link>
      </div>
      <Link
        to={SETTINGS_ITEM.to}
        className="top-settings"
        aria-label={SETTINGS_ITEM.label}
        aria-current={onSettings ? 'page' : undefined}
      >
        <SETTINGS_ITEM.icon size={20} aria-hidden="true" />
      </Link>
    </header>
  );
}
