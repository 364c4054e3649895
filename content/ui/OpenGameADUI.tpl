{
 "name": "OpenGameADUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BlurContainer",
   "components": [],
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": []
    }
   ]
  },
  {
   "name": "ADPage1",
   "components": [
    {
     "type": "UIWidget",
     "width": 1200,
     "height": 700
    }
   ],
   "children": [
    {
     "name": "PictureTexture",
     "components": [
      {
       "type": "UITexture",
       "width": 1200,
       "height": 700
      }
     ],
     "children": []
    },
    {
     "name": "OpenFuncButton",
     "position": [
      0,
      -280,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 240,
       "height": 80
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": []
    }
   ]
  },
  {
   "name": "ADPage2",
   "components": [
    {
     "type": "UIWidget",
     "width": 1200,
     "height": 700
    }
   ],
   "children": [
    {
     "name": "PictureTexture",
     "components": [
      {
       "type": "UITexture",
       "width": 1200,
       "height": 700
      }
     ],
     "children": []
    },
    {
     "name": "OpenFuncButton",
     "position": [
      0,
      -280,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 240,
       "height": 80
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": []
    }
   ]
  },
  {
   "name": "ADPage3",
   "components": [
    {
     "type": "UIWidget",
     "width": 1200,
     "height": 700
    }
   ],
   "children": [
    {
     "name": "PictureTexture",
     "components": [
      {
       "type": "UITexture",
       "width": 1200,
       "height": 700
      }
     ],
     "children": []
    },
    {
     "name": "OpenFuncButton",
     "position": [
      0,
      -280,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 240,
       "height": 80
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": []
    }
   ]
  },
  {
   "name": "ADPage4",
   "components": [
    {
     "type": "UIWidget",
     "width": 1200,
     "height": 700
    }
   ],
   "children": [
    {
     "name": "PictureTexture",
     "components": [
      {
       "type": "UITexture",
       "width": 1200,
       "height": 700
      }
     ],
     "children": []
    },
    {
     "name": "OpenFuncButton",
     "position": [
      0,
      -280,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 240,
       "height": 80
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": []
    }
   ]
  },
  {
   "name": "ADPage5",
   "components": [
    {
     "type": "UIWidget",
     "width": 1200,
     "height": 700
    }
   ],
   "children": [
    {
     "name": "PictureTexture",
     "components": [
      {
       "type": "UITexture",
       "width": 1200,
       "height": 700
      }
     ],
     "children": []
    },
    {
     "name": "OpenFuncButton",
     "position": [
      0,
      -280,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 240,
       "height": 80
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": []
    }
   ]
  }
 ]
}
