export const PRODUCT_NAME = 'Sinelaya';

export function ProductMark() {
  return (
    <span className="product-mark" aria-hidden="true">
      {PRODUCT_NAME.charAt(0)}
    </span>
  );
}
